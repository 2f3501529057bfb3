#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The order of result texts (ids, kinds, timestamps): the order of the
// Unicode scalar values of their composed (NFC) forms, which is the byte
// order of their UTF-8. ASCII texts, the usual ids and timestamps, are
// compared directly.
class TextOrder {
public:
    TextOrder() = delete;

    // Negative, zero or positive as a goes before, with or after b.
    static int compare(const QString& a, const QString& b);
    static bool less(const QString& a, const QString& b) { return compare(a, b) < 0; }

    // Scalar order of two texts already composed.
    static int compareComposed(QStringView a, QStringView b);

    // Appends the text's order units: its composed form with every code
    // unit mapped to the rank of its scalar. Two texts compare like their
    // order units compared unit by unit as unsigned numbers, so a sort can
    // compare them with a plain code-unit comparison.
    static void appendOrderUnits(const QString& text, std::vector<char16_t>& units);
};
