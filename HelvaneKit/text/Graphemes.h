#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// User-perceived characters (extended grapheme clusters). Every length the
// product counts in "characters" is counted here, so an e followed by a
// combining accent, a flag or a family emoji is one character.
class Graphemes {
public:
    // Number of characters in the text.
    static qsizetype count(QStringView text);

    // Code-unit offsets at which each character starts, in order.
    static std::vector<qsizetype> starts(QStringView text);

    // Calls visit(start, end) with the code-unit range of each character,
    // in order, without allocating for text that is walked unit by unit.
    template <typename Visit>
    static void forEach(QStringView text, Visit&& visit) {
        if (simple(text)) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                visit(i, i + 1);
            }
            return;
        }
        const std::vector<qsizetype> at = starts(text);
        for (size_t i = 0; i < at.size(); ++i) {
            visit(at[i], i + 1 < at.size() ? at[i + 1] : text.size());
        }
    }

    // The characters of the text, one string each.
    static QStringList split(QStringView text);

    // The first n characters (the whole text when it is shorter).
    static QString left(QStringView text, qsizetype n);

    // The last character (empty for an empty text).
    static QStringView last(QStringView text);

    // The first character (empty for an empty text).
    static QStringView first(QStringView text);

    // The first Unicode scalar of a text (0 for an empty one).
    static char32_t firstScalar(QStringView text);

    // True when every code unit is its own character: nothing at or above
    // U+0300 (where combining marks, surrogates and joiners begin) and no
    // carriage return (CR LF is one character). Such text can be walked
    // code unit by code unit.
    static bool simple(QStringView text);
};
