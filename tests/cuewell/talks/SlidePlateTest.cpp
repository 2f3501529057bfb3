// The plate and pieces of a slide picture: what is cut, how far a piece's
// rectangle widens over the ink beside it, and what the plate keeps.

#include "Cuewell/talks/views/StageModel.h"
#include "SlidePdf.h"

#include "Platform/pdf/PdfDocument.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QColor platePaper(250, 248, 240);
const QColor plateInk(20, 30, 70);

// A slide of the paper colour, `width` pixels wide and 16:9, with ink in
// the given pixel rectangles.
QImage plateSlide(int width, const QList<QRect>& inks) {
    QImage image(width, width * 9 / 16, QImage::Format_RGBA8888_Premultiplied);
    image.fill(platePaper);
    QPainter painter(&image);
    for (const QRect& ink : inks) {
        painter.fillRect(ink, plateInk);
    }
    return image;
}

DeckBlock plateBlock(const QRectF& rect) {
    return {QString(), rect, std::nullopt};
}

// The slide-unit rectangle of pixel columns and rows of a 960 × 540 copy.
QRectF copyRect(int left, int top, int right, int bottom) {
    return QRectF(left / 960.0, top / 540.0, (right - left) / 960.0, (bottom - top) / 540.0);
}

bool isPaper(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).rgb() == platePaper.rgb();
}

bool paperThroughout(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isPaper(image, x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(SlidePlateTest, NothingApartKeepsOnePicture) {
    const QImage picture = plateSlide(960, {QRect(100, 100, 200, 40)});
    const StageModel::Drawn drawn = StageModel::take(picture, {}, {plateBlock(copyRect(100, 100, 300, 140))});
    EXPECT_EQ(drawn.whole.cacheKey(), picture.cacheKey());
    EXPECT_EQ(drawn.plate.cacheKey(), picture.cacheKey());
    EXPECT_TRUE(drawn.pieces.isEmpty());
}

TEST(SlidePlateTest, APhotographWithoutBackgroundIsNotCut) {
    QImage picture(960, 540, QImage::Format_RGBA8888_Premultiplied);
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixelColor(x, y, QColor::fromRgb(noise.generate() | 0xFF000000u));
        }
    }
    const StageModel::Drawn drawn = StageModel::take(
        picture, {0, 1}, {plateBlock(copyRect(100, 100, 300, 140)), plateBlock(copyRect(400, 300, 500, 400))});
    EXPECT_EQ(drawn.plate.cacheKey(), picture.cacheKey());
    EXPECT_TRUE(drawn.pieces.isEmpty());
}

TEST(SlidePlateTest, AnExactPieceIsCutWithItsMarginsAndPaintedOver) {
    // 1920 pixels wide: the copy's 4 pixels are 8 here, the margin 7.68.
    const QRect ink(480, 270, 480, 270);
    // The copy is read at 960 pixels, so every edge below is exact.
    const QImage picture = plateSlide(1920, {ink});
    const QRectF rect(0.25, 0.25, 0.25, 0.25);
    const StageModel::Drawn drawn = StageModel::take(picture, {0}, {plateBlock(rect)});
    ASSERT_EQ(drawn.pieces.keys(), QList<int>{0});
    // Left: the copy's column 236 (480 ÷ 2 − 4) is 472 here, less 7.68;
    // right: column 484 is 968, plus 7.68; above and below the margin alone.
    const QRect cut(QPoint(464, 262), QPoint(975, 547));
    const StageDrawing::Piece& piece = drawn.pieces[0];
    EXPECT_EQ(piece.image.size(), cut.size());
    EXPECT_DOUBLE_EQ(piece.rect.x(), 464 / 1920.0);
    EXPECT_DOUBLE_EQ(piece.rect.y(), 262 / 1080.0);
    EXPECT_DOUBLE_EQ(piece.rect.width(), cut.width() / 1920.0);
    EXPECT_DOUBLE_EQ(piece.rect.height(), cut.height() / 1080.0);
    EXPECT_EQ(piece.image, picture.copy(cut));
    EXPECT_TRUE(paperThroughout(drawn.plate, cut));
    EXPECT_TRUE(isPaper(drawn.plate, cut.left() - 1, 400));
    EXPECT_TRUE(isPaper(drawn.plate, cut.right() + 1, 400));
    EXPECT_EQ(drawn.whole.cacheKey(), picture.cacheKey());
    // Drawn over the plate in its place, the piece gives the slide back.
    QImage rebuilt = drawn.plate.copy();
    QPainter(&rebuilt).drawImage(cut.topLeft(), piece.image);
    EXPECT_EQ(rebuilt, picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
}

struct GrowthCase {
    const char* name;
    // Ink of the copy, in columns, on the rows of the piece.
    int inkFrom;
    int inkTo;
    // The left edge of the widened rectangle, in columns of the copy.
    int left;
};

class SlidePlateGrowthTest : public testing::TestWithParam<GrowthCase> {};

TEST_P(SlidePlateGrowthTest, TheLeftSideFollowsInkInItsBand) {
    const GrowthCase& growth = GetParam();
    const QImage picture =
        plateSlide(960, {QRect(480, 200, 240, 40), QRect(QPoint(growth.inkFrom, 210), QPoint(growth.inkTo, 230))});
    const std::optional<Pixels> pixels = Pixels::of(picture);
    ASSERT_TRUE(pixels);
    const QRectF rect = copyRect(480, 200, 720, 240);
    const QRectF widened = StageModel::grown(rect, *pixels, {250, 248, 240}, {});
    EXPECT_DOUBLE_EQ(widened.left(), growth.left / 960.0) << growth.name;
    EXPECT_DOUBLE_EQ(widened.top(), rect.top()) << growth.name;
    EXPECT_DOUBLE_EQ(widened.height(), rect.height()) << growth.name;
    // Nothing on the right: from over 3 to 4 columns beyond it.
    EXPECT_DOUBLE_EQ(widened.right(), 724 / 960.0) << growth.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SlidePlateGrowthTest,
                         testing::Values(
                             // Ink reaching into columns 3 and 4 before the piece,
                             // six columns further: one column a round.
                             GrowthCase{"band", 470, 479, 468},
                             // A long rule: at most 14 rounds.
                             GrowthCase{"long", 300, 479, 462},
                             // A bullet with clean paper between: no growth.
                             GrowthCase{"bullet", 466, 470, 476}),
                         [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(SlidePlateTest, ABulletApartStaysOnThePlate) {
    const QImage picture = plateSlide(960, {QRect(480, 200, 240, 40), QRect(466, 215, 5, 5)});
    const StageModel::Drawn drawn = StageModel::take(picture, {0}, {plateBlock(copyRect(480, 200, 720, 240))});
    ASSERT_EQ(drawn.pieces.size(), 1);
    EXPECT_FALSE(isPaper(drawn.plate, 468, 217));
    EXPECT_TRUE(isPaper(drawn.plate, 500, 220));
}

TEST(SlidePlateTest, ANeighbourWidensOnlyWhenItOverlaps) {
    const QImage picture = plateSlide(960, {QRect(480, 200, 240, 40), QRect(QPoint(440, 205), QPoint(479, 235))});
    const std::optional<Pixels> pixels = Pixels::of(picture);
    ASSERT_TRUE(pixels);
    const QRectF rect = copyRect(480, 200, 720, 240);
    const QRectF apart = copyRect(440, 200, 478, 240);
    EXPECT_DOUBLE_EQ(StageModel::grown(rect, *pixels, {250, 248, 240}, {apart}).left(), 476 / 960.0);
    const QRectF overlapping = copyRect(440, 200, 500, 240);
    EXPECT_DOUBLE_EQ(StageModel::grown(rect, *pixels, {250, 248, 240}, {overlapping}).left(), 462 / 960.0);
}

TEST(SlidePlateTest, APieceAtTheLeftEdgeIsClippedThere) {
    const QImage picture = plateSlide(960, {QRect(0, 100, 120, 40)});
    const std::optional<Pixels> pixels = Pixels::of(picture);
    ASSERT_TRUE(pixels);
    const QRectF rect = copyRect(0, 100, 120, 140);
    EXPECT_DOUBLE_EQ(StageModel::grown(rect, *pixels, {250, 248, 240}, {}).left(), -4 / 960.0);
    const StageModel::Drawn drawn = StageModel::take(picture, {0}, {plateBlock(rect)});
    ASSERT_EQ(drawn.pieces.size(), 1);
    EXPECT_DOUBLE_EQ(drawn.pieces[0].rect.x(), 0);
    EXPECT_TRUE(paperThroughout(drawn.plate, QRect(0, 100, 120, 40)));
}

TEST(SlidePlateTest, OverlappingCutsKeepTheirWholeContents) {
    const QImage picture = plateSlide(960, {QRect(100, 100, 100, 50), QRect(205, 100, 100, 50)});
    const QList<DeckBlock> pieces = {plateBlock(copyRect(100, 100, 200, 150)),
                                     plateBlock(copyRect(205, 100, 305, 150))};
    const StageModel::Drawn drawn = StageModel::take(picture, {0, 1}, pieces);
    ASSERT_EQ(drawn.pieces.keys(), (QList<int>{0, 1}));
    for (const int index : {0, 1}) {
        const QRectF place = drawn.pieces[index].rect;
        const QRect cut(int(std::lround(place.x() * 960)), int(std::lround(place.y() * 540)),
                        int(std::lround(place.width() * 960)), int(std::lround(place.height() * 540)));
        EXPECT_EQ(drawn.pieces[index].image, picture.copy(cut)) << index;
        EXPECT_TRUE(paperThroughout(drawn.plate, cut)) << index;
    }
    // The two cuts share columns, and each crop holds the other's ink there.
    EXPECT_GT(drawn.pieces[0].rect.right(), drawn.pieces[1].rect.left());
    EXPECT_FALSE(isPaper(drawn.pieces[0].image, drawn.pieces[0].image.width() - 1, 20));
    // Positions outside the list are left alone.
    EXPECT_EQ(StageModel::take(picture, {-1, 2}, pieces).pieces.size(), 0);
}

TEST(SlidePlateTest, ARealPagePictureRebuildsFromPlateAndPieces) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("slides.pdf"));
    ASSERT_TRUE(slidepdf::write(
        path, {{{800, 450},
                {{QStringLiteral("Quarterly plan"), {80, 90}, 32}, {QStringLiteral("Revenue grows"), {80, 200}, 20}},
                {QRectF(500, 250, 200, 120)}}}));
    auto document = platform::PdfDocument::open(path);
    ASSERT_TRUE(document.ok());
    const std::optional<platform::PdfPage> page = document->page(0);
    ASSERT_TRUE(page);
    const QImage picture = Deck::picture(*page, 1920);
    ASSERT_FALSE(picture.isNull());
    const QList<DeckBlock> pieces = {plateBlock(QRectF(0.09, 0.13, 0.4, 0.1)),
                                     plateBlock(QRectF(0.09, 0.38, 0.3, 0.08)),
                                     plateBlock(QRectF(500 / 800.0, 250 / 450.0, 200 / 800.0, 120 / 450.0))};
    const StageModel::Drawn drawn = StageModel::take(picture, {1, 2}, pieces);
    ASSERT_EQ(drawn.pieces.keys(), (QList<int>{1, 2}));
    QImage rebuilt = drawn.plate.copy();
    QPainter painter(&rebuilt);
    for (const StageDrawing::Piece& piece : drawn.pieces) {
        painter.drawImage(QPointF(piece.rect.x() * picture.width(), piece.rect.y() * picture.height()), piece.image);
    }
    painter.end();
    EXPECT_EQ(rebuilt, picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    // The grey box is gone from the plate.
    const QPoint inBox(int(600 / 800.0 * 1920), int(310 / 450.0 * picture.height()));
    EXPECT_NE(picture.pixelColor(inBox), drawn.plate.pixelColor(inBox));
    EXPECT_EQ(drawn.plate.pixelColor(inBox).rgb(), QColor(Qt::white).rgb());
}

}  // namespace
