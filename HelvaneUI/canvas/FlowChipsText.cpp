/*
 * Derives a chip's initials, colour and overflow text from the input alone; the colour comes from
 * hash through hue, with saturation and brightness fixed.
 */
#include "FlowChipsText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace flowchips {

namespace {

QString firstCharacter(const QString& word) {
    // Going by graphemes keeps a letter and its combining accent, or a surrogate pair, in one
    // piece.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = graphemes.toNextBoundary();
    return word.left(end > 0 ? end : 1);
}

}  // namespace

QString initials(const QString& value) {
    const QStringList pieces = value.split(QLatin1Char('<'), Qt::SkipEmptyParts);
    QString name = pieces.isEmpty() ? value : pieces.first();
    name.replace(QLatin1Char('@'), QLatin1Char(' '));
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    for (const QString& word : words.mid(0, 2)) {
        letters += firstCharacter(word).toUpper();
    }
    return letters;
}

std::uint64_t hash(const QString& value) {
    std::uint64_t h = 7;
    for (const char32_t scalar : value.toUcs4()) {
        h = h * 31 + scalar;
    }
    return h;
}

double hue(const QString& value) {
    const std::uint64_t h = hash(value);
    // The two's-complement magnitude: a negative value's is its negation.
    const std::uint64_t magnitude = (h >> 63) != 0 ? ~h + 1 : h;
    // The remainder is below 360, so the hue stays under 1; "A" hashes to 7 × 31 + 65 = 282, a hue
    // of about 0.783.
    return double(magnitude % 360) / 360.0;
}

QColor colour(const QString& value) {
    return QColor::fromHsvF(float(hue(value)), 0.45F, 0.62F);
}

QString moreText(int valueCount) {
    if (valueCount <= shownChips) {
        return {};
    }
    return QCoreApplication::translate("FlowChips", "+%1").arg(valueCount - shownChips);
}

}  // namespace flowchips
