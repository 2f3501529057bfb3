/*
 * Finds the largest whole pixel size at which a text keeps to its lines. `pieces`, `text` and
 * `row` each turn their input into words, and `pixelSize` then lays those out with `lineCount` at
 * one size after another.
 */
#include "Cuewell/prompter/views/TextFit.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

int TextFit::lineCount(const QList<Word>& words, const QFont& font, double width, double gap) {
    const QFontMetricsF metrics(font);
    const double space = gap > 0 ? gap : metrics.horizontalAdvance(QLatin1Char(' '));
    int lines = 0;
    double used = 0;
    for (const Word& word : words) {
        const double wide = metrics.horizontalAdvance(word.text);
        // A word starts a new line when it does not fit after what the line
        // holds; a word wider than the room takes a line of its own.
        if (lines == 0 || used + wide > width) {
            ++lines;
            used = 0;
        }
        used += wide + (gap > 0 || word.spaceAfter ? space : 0);
    }
    return lines;
}

int TextFit::pixelSize(const QList<Word>& words, double size, int weight, double width, int lines, double smallest,
                       double gap) {
    const int largest = int(std::lround(size));
    // The tiny subtraction keeps rounding noise from adding a pixel: 100 * 0.55 comes out just
    // above 55 and would round up to 56.
    const int least = int(std::ceil(size * smallest - 1e-9));
    if (width <= 0) {
        return largest;
    }
    // Going down, the first size that fits is the largest. For 20 and a share of 0.62 it tries 20
    // to 14, then returns 13 unmeasured, since nothing smaller is allowed.
    for (int pixels = largest; pixels > least; --pixels) {
        if (lineCount(words, Fonts::font(pixels, QFont::Weight(weight)), width, gap) <= lines) {
            return pixels;
        }
    }
    return least;
}

int TextFit::pieces(const QVariantList& pieces, double size, int weight, double width, int lines, double smallest) {
    QList<Word> words;
    for (const QVariant& piece : pieces) {
        const QVariantMap map = piece.toMap();
        // A piece is laid out with its space after it, which counts where the
        // line breaks.
        const bool spaceAfter = map.value(QStringLiteral("spaceAfter")).toBool();
        // The space is already part of the text, so the flag is false; true would count it twice.
        words.append(
            {map.value(QStringLiteral("text")).toString() + (spaceAfter ? QStringLiteral(" ") : QString()), false});
    }
    return pixelSize(words, size, weight, width, lines, smallest);
}

int TextFit::text(const QString& text, double size, int weight, double width, int lines, double smallest) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QList<Word> words;
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts)) {
        words.append({word, true});
    }
    return pixelSize(words, size, weight, width, lines, smallest);
}

int TextFit::row(const QStringList& words, double size, int weight, double width, double gap, double smallest) {
    QList<Word> separate;
    for (const QString& word : words) {
        // The flag is false because `gap` sets the room; with a gap of 0 the words are measured
        // touching.
        separate.append({word, false});
    }
    return pixelSize(separate, size, weight, width, 1, smallest, gap);
}
