// The pieces of slides drawn in the test: what counts as background and
// ink, which regions are dropped and merged, the reading order and the
// names of pieces, and the marked picture.

#include "Cuewell/talks/views/Pieces.h"
#include "Cuewell/talks/views/Pixels.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Box = Pieces::Box;

constexpr int slideWidth = 640;
constexpr int slideHeight = 360;

// A white 640 × 360 slide with dark rectangles, in slide units, each
// snapped to whole pixels.
QImage slide(const QList<QRectF>& inks, const QColor& paper = Qt::white) {
    QImage image(slideWidth, slideHeight, QImage::Format_RGBA8888_Premultiplied);
    image.fill(paper);
    QPainter painter(&image);
    for (const QRectF& ink : inks) {
        painter.fillRect(QRect(int(ink.x() * slideWidth), int(ink.y() * slideHeight), int(ink.width() * slideWidth),
                               int(ink.height() * slideHeight)),
                         QColor(30, 30, 60));
    }
    return image;
}

DeckBlock text(const QString& words, const QRectF& rect) {
    return {words, rect, std::nullopt};
}

QStringList textsOf(const QList<DeckBlock>& pieces) {
    QStringList texts;
    for (const DeckBlock& piece : pieces) {
        texts.append(piece.text);
    }
    return texts;
}

// The merging exactly as it is described: the overlap scan starts again
// from the first pair after every merge, and so does the nearest search.
QList<Box> mergedByTheBook(QList<Box> boxes) {
    const auto merge = [&boxes](qsizetype i, qsizetype j) {
        boxes[i] = {boxes[i].rect.united(boxes[j].rect), boxes[i].text || boxes[j].text};
        boxes.removeAt(j);
    };
    while (true) {
        bool merged = false;
        for (qsizetype i = 0; i < boxes.size() && !merged; ++i) {
            for (qsizetype j = i + 1; j < boxes.size() && !merged; ++j) {
                const QRectF shared = boxes[i].rect.intersected(boxes[j].rect);
                if (shared.width() > 0.0005 && shared.height() > 0.0005) {
                    merge(i, j);
                    merged = true;
                }
            }
        }
        if (merged) {
            continue;
        }
        const bool crowded = boxes.size() > Pieces::most;
        const auto pair = Pieces::nearest(boxes, crowded);
        if (!pair || !(crowded || pair->gap < 0.026)) {
            return boxes;
        }
        merge(pair->i, pair->j);
    }
}

TEST(Pixels, TheBackgroundIsTheCommonColourOfTheBorderToo) {
    const struct {
        const char* name;
        QImage picture;
        std::optional<Pixels::Colour> background;
    } cases[] = {
        {"plain white", slide({}), Pixels::Colour{255, 255, 255}},
        {"plain teal", slide({}, QColor(0, 128, 128)), Pixels::Colour{0, 128, 128}},
        {"white with a dark middle", slide({{0.3, 0.3, 0.4, 0.4}}), Pixels::Colour{255, 255, 255}},
        // A framed slide: white holds most of it, but not its border.
        {"framed", slide({{0, 0, 1, 0.05}, {0, 0.95, 1, 0.05}, {0, 0, 0.04, 1}, {0.96, 0, 0.04, 1}}), std::nullopt},
        {"two pixels square", slide({}).copy(0, 0, 2, 2), Pixels::Colour{255, 255, 255}},
        {"one pixel high", slide({}).copy(0, 0, 640, 1), std::nullopt},
        {"one pixel wide", slide({}).copy(0, 0, 1, 360), std::nullopt},
    };
    for (const auto& row : cases) {
        const std::optional<Pixels> pixels = Pixels::of(row.picture);
        ASSERT_TRUE(pixels.has_value()) << row.name;
        EXPECT_EQ(pixels->background(), row.background) << row.name;
    }
    EXPECT_FALSE(Pixels::of(QImage()).has_value());
}

TEST(Pixels, NoiseHasNoBackground) {
    QImage noise(slideWidth, slideHeight, QImage::Format_RGBA8888_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < slideHeight; ++y) {
        for (int x = 0; x < slideWidth; ++x) {
            noise.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        }
    }
    EXPECT_FALSE(Pixels::of(noise)->background().has_value());
    EXPECT_TRUE(Pieces::find(noise, {}).isEmpty());
}

TEST(Pieces, APlainSlideOrAFullPictureHasNoPieces) {
    EXPECT_TRUE(Pieces::find(slide({}), {}).isEmpty());
    EXPECT_TRUE(Pieces::find(slide({}, QColor(20, 40, 90)), {}).isEmpty());
    // A photograph on a white slide, all but its border.
    EXPECT_TRUE(Pieces::find(slide({{0.02, 0.02, 0.96, 0.96}}), {}).isEmpty());
    // Pictures too small to look at, or not drawn at the width of the grid.
    EXPECT_TRUE(Pieces::find(slide({}).copy(0, 0, 640, 3), {}).isEmpty());
    EXPECT_TRUE(Pieces::find(slide({{0.1, 0.1, 0.2, 0.2}}).scaled(320, 180), {}).isEmpty());
    EXPECT_TRUE(Pieces::find(QImage(), {}).isEmpty());
}

TEST(Pieces, InkAloneGivesPiecesWithoutText) {
    // Cell-aligned squares: 0.25 of the width is 40 cells, 0.25 of the
    // height 22.5 rows.
    const QList<DeckBlock> pieces = Pieces::find(slide({{0.1, 0.2, 0.2, 0.3}, {0.6, 0.5, 0.3, 0.2}}), {});
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(textsOf(pieces), (QStringList{"", ""}));
    EXPECT_NEAR(pieces[0].rect.left(), 0.1, 1.0 / 160);
    EXPECT_NEAR(pieces[0].rect.top(), 0.2, 1.0 / 90);
    EXPECT_NEAR(pieces[0].rect.width(), 0.2, 2.0 / 160);
    EXPECT_NEAR(pieces[0].rect.height(), 0.3, 2.0 / 90);
    EXPECT_NEAR(pieces[1].rect.left(), 0.6, 1.0 / 160);
    EXPECT_FALSE(pieces[0].box.has_value());
}

TEST(Pieces, ThinRulesAreDroppedAndShortOnesKept) {
    // One row of cells high (4 pixels of 360), one column wide (4 of 640).
    const QRectF rule(0.1, 100.0 / 360, 0.5, 4.0 / 360);
    const QRectF divider(400.0 / 640, 0.3, 4.0 / 640, 0.5);
    const QRectF shortRule(0.1, 300.0 / 360, 0.15, 4.0 / 360);
    const QList<DeckBlock> pieces = Pieces::find(slide({rule, divider, shortRule}), {});
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_NEAR(pieces[0].rect.width(), 0.15, 1.0 / 160);
    EXPECT_NEAR(pieces[0].rect.top(), 300.0 / 360, 1.0 / 90);
}

TEST(Pieces, TwentyRegionsFarApartMergeToFourteen) {
    QList<QRectF> inks;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            inks.append({0.05 + 0.2 * column, 0.05 + 0.25 * row, 0.05, 0.05});
        }
    }
    EXPECT_EQ(Pieces::find(slide(inks), {}).size(), 14);
}

TEST(Pieces, TextPairsCloseTogetherStayApartWhileFewAndPicturesJoinText) {
    // Two text blocks 0.01 apart side by side, and three pictures far off:
    // five boxes, so the text pair is left alone.
    const QList<DeckBlock> texts{text(QStringLiteral("Left"), {0.1, 0.1, 0.3, 0.1}),
                                 text(QStringLiteral("Right"), {0.41, 0.1, 0.3, 0.1})};
    const QList<QRectF> inks{
        {0.1, 0.1, 0.3, 0.1}, {0.41, 0.1, 0.3, 0.1}, {0.1, 0.6, 0.1, 0.1}, {0.4, 0.6, 0.1, 0.1}, {0.7, 0.6, 0.1, 0.1}};
    const QList<DeckBlock> pieces = Pieces::find(slide(inks), texts);
    EXPECT_EQ(textsOf(pieces), (QStringList{"Left", "Right", "", "", ""}));

    // A picture 0.01 below a text block is merged into it.
    const QList<DeckBlock> merged = Pieces::find(slide({{0.1, 0.1, 0.3, 0.1}, {0.1, 0.21, 0.3, 0.2}}),
                                                 {text(QStringLiteral("Title"), {0.1, 0.1, 0.3, 0.1})});
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].text, "Title");
    EXPECT_NEAR(merged[0].rect.bottom(), 0.41, 2.0 / 90);
}

TEST(Pieces, LinesOverlappingALittleAreCutAndMuchAreMerged) {
    // Two lines 0.1 high; the lower one starts 0.03 (30 %) or 0.05 (50 %)
    // above the upper one's bottom.
    const struct {
        double overlap;
        QStringList texts;
    } cases[] = {{0.03, {"Upper", "Lower"}}, {0.05, {"Upper / Lower"}}};
    for (const auto& row : cases) {
        const QList<DeckBlock> texts{text(QStringLiteral("Upper"), {0.1, 0.3, 0.5, 0.1}),
                                     text(QStringLiteral("Lower"), {0.1, 0.4 - row.overlap, 0.5, 0.1})};
        EXPECT_EQ(textsOf(Pieces::find(slide({}), texts)), row.texts) << row.overlap;
    }
}

TEST(Pieces, TopsCloseTogetherReadFromLeftToRight) {
    const struct {
        double apart;
        QStringList order;
    } cases[] = {{0.05, {"Left", "Right"}}, {0.07, {"Right", "Left"}}};
    for (const auto& row : cases) {
        const QList<DeckBlock> texts{text(QStringLiteral("Left"), {0.1, 0.3 + row.apart, 0.3, 0.1}),
                                     text(QStringLiteral("Right"), {0.6, 0.3, 0.3, 0.1})};
        EXPECT_EQ(textsOf(Pieces::find(slide({}), texts)), row.order) << row.apart;
    }
}

TEST(Pieces, MergingKeepsTheExactResultWithoutRescanning) {
    // Hundreds of dots, text among them, overlapping and not: the merging
    // gives what the scan from the first pair after every merge gives.
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        QRandomGenerator random(seed);
        QList<Box> boxes;
        for (int index = 0; index < 160; ++index) {
            const double size = 0.004 + random.bounded(0.02);
            boxes.append({QRectF(random.bounded(1.0 - size), random.bounded(1.0 - size), size, size * 1.7),
                          random.bounded(10) == 0});
        }
        EXPECT_EQ(Pieces::merged(boxes), mergedByTheBook(boxes)) << "seed " << seed;
    }
    // Ties: equal gaps everywhere, the first pair in order wins.
    QList<Box> row;
    for (int index = 0; index < 20; ++index) {
        row.append({QRectF(0.05 * index, 0.5, 0.02, 0.02), false});
    }
    EXPECT_EQ(Pieces::merged(row), mergedByTheBook(row));
}

TEST(Pieces, TheGapCountsHeightNineSixteenthsAndDiagonalsDouble) {
    EXPECT_DOUBLE_EQ(Pieces::gap({0, 0, 0.1, 0.1}, {0.2, 0, 0.1, 0.1}), 0.1);
    EXPECT_DOUBLE_EQ(Pieces::gap({0, 0, 0.1, 0.1}, {0, 0.3, 0.1, 0.1}), 0.2 * 0.5625);
    EXPECT_DOUBLE_EQ(Pieces::gap({0, 0, 0.1, 0.1}, {0.2, 0.3, 0.1, 0.1}), 2 * (0.1 + 0.2 * 0.5625));
    EXPECT_DOUBLE_EQ(Pieces::gap({0, 0, 0.1, 0.1}, {0.05, 0.05, 0.1, 0.1}), 0.0);
    EXPECT_FALSE(Pieces::nearest({{QRectF(0, 0, 0.1, 0.1), true}, {QRectF(0.5, 0, 0.1, 0.1), true}}, false));
    EXPECT_FALSE(Pieces::nearest({{QRectF(0, 0, 0.1, 0.1), false}}, true));
}

TEST(Pieces, TheMarkedPictureFramesAndNumbersEachPiece) {
    ASSERT_TRUE(Fonts::loadBundledFamily());
    QImage picture(1024, 576, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::white);
    EXPECT_EQ(Pieces::marked(picture, {}), picture);
    const QList<DeckBlock> pieces{text(QStringLiteral("Title"), {0.1, 0.1, 0.8, 0.15}),
                                  text({}, {0.1, 0.4, 0.35, 0.45}),
                                  // At the right edge: the label stays inside.
                                  text({}, {0.99, 0.5, 0.01, 0.3})};
    const QImage marked = Pieces::marked(picture, pieces);
    ASSERT_EQ(marked.size(), picture.size());
    ASSERT_TRUE(marked.save(testsupport::artefactPath(QStringLiteral("talks"), QStringLiteral("marked-pieces"))));
    const QRgb labelColour = qRgb(255, 0, 153);
    // The frame of piece 1 along its bottom edge, in the mark's colour.
    const QColor frame = marked.pixelColor(512, int(0.25 * 576));
    EXPECT_GT(frame.red(), 200);
    EXPECT_LT(frame.green(), 80);
    // Each label's background at its upper left, from the frame's corner.
    EXPECT_EQ(marked.pixel(int(0.1 * 1024) + 2, int(0.1 * 576) + 10 - 4), labelColour);
    EXPECT_EQ(marked.pixel(int(0.1 * 1024) + 2, int(0.4 * 576) + 10 - 4), labelColour);
    EXPECT_EQ(marked.pixel(1024 - 34 + 2, int(0.5 * 576) + 10 - 4), labelColour);
    // White digits on the labels.
    int white = 0;
    for (int y = int(0.1 * 576) - 14; y < int(0.1 * 576) + 10; ++y) {
        for (int x = int(0.1 * 1024); x < int(0.1 * 1024) + 30; ++x) {
            white += qGray(marked.pixel(x, y)) > 240 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 10);
    EXPECT_TRUE(Pieces::marked(QImage(), pieces).isNull());
}

}  // namespace
