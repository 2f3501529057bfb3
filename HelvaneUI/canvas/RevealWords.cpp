/*
 * Splits a text at spaces and rejoins a prefix of the pieces.
 */
#include "RevealWords.h"

#include <algorithm>

namespace revealwords {

QStringList words(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

int step(int wordCount) {
    // Rounds down: 55 words give 1 a step, 56 give 2.
    return std::max(1, wordCount / 28);
}

QString visible(const QString& text, int shown) {
    const QStringList all = words(text);
    if (shown >= all.size()) {
        return text;
    }
    return all.mid(0, std::max(0, shown)).join(QLatin1Char(' '));
}

}  // namespace revealwords
