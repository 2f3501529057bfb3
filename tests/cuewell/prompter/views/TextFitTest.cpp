// How the panel's texts shrink to fit their lines: as little as needed,
// never below their smallest share, and the same for a line of coloured
// pieces, a plain text and a row of separate words.

#include "Cuewell/prompter/views/TextFit.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

QVariantList piecesOf(const QString& text) {
    QVariantList pieces;
    const QStringList words = text.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        pieces.append(
            QVariantMap{{QStringLiteral("text"), words[i]}, {QStringLiteral("spaceAfter"), i + 1 < words.size()}});
    }
    return pieces;
}

}  // namespace

TEST(TextFit, ShrinksOnlyAsFarAsTheLinesNeedAndNoFurther) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QString say = QStringLiteral("We can commit to the fourth of May if the board signs this week");
    const QFont full = Fonts::font(17, QFont::DemiBold);
    const double oneLine = QFontMetricsF(full).horizontalAdvance(say);

    // Room to spare: the full size.
    EXPECT_EQ(TextFit::text(say, 17, QFont::DemiBold, oneLine * 1.2, 2, 0.8), 17);
    // Just too little for two lines at full size: a size or two smaller,
    // which does fit.
    const double tight = oneLine / 2 * 0.97;
    const int fitted = TextFit::text(say, 17, QFont::DemiBold, tight, 2, 0.8);
    EXPECT_LT(fitted, 17);
    EXPECT_GE(fitted, 14);
    QList<TextFit::Word> words;
    for (const QString& word : say.split(u' ')) {
        words.append({word, true});
    }
    EXPECT_LE(TextFit::lineCount(words, Fonts::font(fitted, QFont::DemiBold), tight), 2);
    EXPECT_GT(TextFit::lineCount(words, full, tight), 2);
    // Far too little: the smallest share, 0.8 of 17 rounded up.
    EXPECT_EQ(TextFit::text(say, 17, QFont::DemiBold, oneLine / 6, 2, 0.8), 14);
    // A text that may not shrink keeps its size however long.
    EXPECT_EQ(TextFit::text(say, 17, QFont::DemiBold, oneLine / 6, 2, 1), 17);

    // The pieces of a line count the space each carries.
    const int pieces = TextFit::pieces(piecesOf(say), 22, QFont::DemiBold, oneLine / 2 * 1.05, 2, 0.7);
    EXPECT_LT(pieces, 22);
    EXPECT_GE(pieces, 16);
    EXPECT_EQ(TextFit::pieces(piecesOf(say), 22, QFont::DemiBold, 4000, 2, 0.7), 22);
}

TEST(TextFit, ARowOfWordsFitsOneLineWithItsGaps) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QStringList words{QStringLiteral("Ask"), QStringLiteral("about"), QStringLiteral("June")};
    const QFontMetricsF metrics(Fonts::font(25, QFont::DemiBold));
    double wide = 2 * 7;
    for (const QString& word : words) {
        wide += metrics.horizontalAdvance(word);
    }
    EXPECT_EQ(TextFit::row(words, 25, QFont::DemiBold, wide + 1, 7, 0.7), 25);
    EXPECT_LT(TextFit::row(words, 25, QFont::DemiBold, wide - 8, 7, 0.7), 25);
    EXPECT_EQ(TextFit::row(words, 25, QFont::DemiBold, 20, 7, 0.7), 18);
    EXPECT_EQ(TextFit::lineCount({}, Fonts::font(25), 100), 0);
}
