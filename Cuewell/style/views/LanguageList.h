#pragma once

#include <QString>
#include <QStringList>

// The searchable list of call languages: every language of the table by
// its own name in the user's collation, the user's preferred languages
// first while nothing is searched, and a search that ignores case and
// diacritics and finds a language by its own or its English name.
class LanguageList {
public:
    // The identifiers listed for a search text (trimmed of spaces and tabs
    // first), in order.
    static QStringList rows(const QString& search, const QStringList& preferred);
    // Every identifier sorted by its own name with its region, once a run.
    static const QStringList& sorted();
    // Whether a text holds the query at ICU's primary strength.
    static bool holds(const QString& text, const QString& query);
    // Whether the "none" entry shows: only while nothing at all is typed.
    static bool showsNone(const QString& search);
    // What a language button reads: the language's own name, with its
    // region only where the table has others of that language and this one
    // is not its default; without a value, `none` or "Choose".
    static QString label(const QString& value, const QString& none);
};
