#pragma once

#include <QString>
#include <QStringView>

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
};
