/*
 * Walks text by grapheme boundaries, so an emoji or accented letter built from several code units
 * counts as one character.
 */
#include "Cuewell/hearing/Graphemes.h"

#include <QTextBoundaryFinder>

namespace graphemes {

qsizetype count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    while (finder.toNextBoundary() > 0) {
        ++characters;
    }
    return characters;
}

QString dropFirst(const QString& text, qsizetype n) {
    if (n <= 0) {
        return text;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < n; ++i) {
        position = finder.toNextBoundary();
        // The finder gives -1 once past the end, so dropping 5 characters from "abc" leaves empty
        // text.
        if (position < 0) {
            return {};
        }
    }
    return text.mid(position);
}

}  // namespace graphemes
