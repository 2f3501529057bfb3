#pragma once

#include <QString>
#include <QStringView>

// Unicode canonical equivalence: texts that look the same and mean the same
// (a precomposed é and an e with a combining accent) compare equal.
class Canonical {
public:
    // The composed (NFC) form; two texts are canonically equivalent exactly
    // when their composed forms are identical.
    static QString composed(QStringView text);
    // The same; shares the text itself when it is already composed.
    static QString composed(const QString& text);

    // Whether the two texts are canonically equivalent.
    static bool equal(QStringView a, QStringView b);

    // The decomposed (NFD) form: base letters followed by their marks.
    static QString decomposed(QStringView text);

private:
    // Text below U+0300 is already in both forms.
    static bool plain(QStringView text);
};
