#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>

// Finds documents by the words of a request occurring in their paths, with
// Turkish letters, accents, case and punctuation folded alike on both sides.
class NameSearch {
public:
    // The time all the folders of one search share.
    static constexpr std::chrono::seconds deadline{20};
    // Request words shorter than this are not used.
    static constexpr int shortestWord = 3;

    // The document kinds the search looks for.
    static const QSet<QString>& kinds();

    // The folded form of a text: dotless i made a plain i, case and
    // diacritics folded, apostrophes removed, and every other character that
    // is neither a letter nor a number made a blank (blanks are kept as they
    // are, neither trimmed nor collapsed).
    static QString plain(const QString& text);

    // The distinct words of a request used for matching.
    static QSet<QString> words(const QString& request);

    // At most limit documents below the folders, those whose folded path
    // holds more of the request's words first, then newest first.
    static QStringList matching(const QString& request, const QStringList& folders, int limit);
};
