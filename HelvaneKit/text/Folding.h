#pragma once

#include <QString>
#include <QStringView>

// Case and diacritic folding for comparing and indexing words. Everything
// here is locale-independent (ICU's root locale), so a capital I always
// becomes i, never the Turkish dotless ı.
class Folding {
public:
    // Lower case by the default Unicode case mapping.
    static QString lower(QStringView text);

    // Upper case by the default Unicode case mapping (ß gives SS).
    static QString upper(QStringView text);

    // Case-insensitive and diacritic-insensitive form: accents and other
    // combining marks are removed, case is folded, and the result is
    // lower-cased and composed again (Ş gives s, ö gives o).
    static QString caseAndDiacritics(QStringView text);
};
