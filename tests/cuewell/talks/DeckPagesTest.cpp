// What deck reading takes from PDF pages: lines and blocks of pages drawn in
// the test and checked against pdftotext, the placing of PowerPoint
// paragraphs on those lines, and pictures of pages.

#include "Cuewell/talks/Deck.h"
#include "Platform/pdf/PdfDocument.h"
#include "SlidePdf.h"
#include "support/HandMadePdf.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using slidepdf::Page;
using slidepdf::Text;

namespace {

// Each test draws its own PDF with drawn(), or opens a finished one with pageOf(), and gives the
// page to the static functions of Deck. Tests of joining and placing alone skip the PDF and build
// their lines with the two helpers below.
class DeckPagesTest : public ::testing::Test {
protected:
    // The first page of a PDF of the pages.
    platform::PdfPage drawn(const QList<Page>& pages) {
        // The counter gives each call a file of its own, slides1.pdf, then slides2.pdf, so a
        // second drawing in a test does not overwrite the first.
        path = folder.filePath(QStringLiteral("slides%1.pdf").arg(++made));
        EXPECT_TRUE(slidepdf::write(path, pages));
        return pageOf(path);
    }

    // The page is returned by value and used after the local document is gone. Page numbers count
    // from 0. It leaves path alone, unlike drawn().
    platform::PdfPage pageOf(const QString& file) {
        const auto document = platform::PdfDocument::open(file);
        EXPECT_TRUE(document.ok());
        return *document->page(0);
    }

    // Reduces blocks to their texts, so that one comparison checks number, order and wording
    // together.
    QStringList blockTexts(const QList<DeckBlock>& blocks) {
        QStringList texts;
        for (const DeckBlock& block : blocks) {
            texts.append(block.text);
        }
        return texts;
    }

    QTemporaryDir folder;
    // The file last written by drawn(), kept so that a test can give the same PDF to pdftotext.
    QString path;
    int made = 0;
};

// A line as it is read from a page: it has a place but no surrounding shape, hence no box.
DeckBlock line(const QString& text, const QRectF& rect) {
    return {text, rect, std::nullopt};
}

// A paragraph as it comes from a presentation: the band is its estimated share of the shape, the
// box the whole shape. Placing may replace the band but keeps the box.
DeckBlock paragraph(const QString& text, const QRectF& band, const QRectF& box) {
    return {text, band, box};
}

TEST_F(DeckPagesTest, LinesAreThoseOfPdftotextInSlideUnits) {
    const platform::PdfPage page = drawn({{{800, 450},
                                           {{QStringLiteral("Quarterly results"), {60, 80}, 36},
                                            {QStringLiteral("Revenue doubled in the north"), {60, 160}, 20},
                                            {QStringLiteral("Costs held"), {60, 200}, 20},
                                            {QStringLiteral("Thank you"), {500, 400}, 14}}}});
    const QList<DeckBlock> lines = Deck::lines(page);
    // Reads the file that drawn() has just written, so this has to come after it.
    const QList<slidepdf::ToolLine> expected = slidepdf::pdftotextLines(path);
    ASSERT_EQ(lines.size(), 4);
    // The loop indexes both lists by one counter, so their sizes have to agree before it runs.
    ASSERT_EQ(expected.size(), lines.size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index].text, expected[index].text);
        // The tool's boxes are in points, so they are divided by the page's 800 by 450 to give
        // fractions. The tolerance of 1e-4 is 0.08 points across and 0.045 down.
        EXPECT_NEAR(lines[index].rect.left(), expected[index].box.left() / 800, 1e-4);
        EXPECT_NEAR(lines[index].rect.top(), expected[index].box.top() / 450, 1e-4);
        EXPECT_NEAR(lines[index].rect.right(), expected[index].box.right() / 800, 1e-4);
        EXPECT_NEAR(lines[index].rect.bottom(), expected[index].box.bottom() / 450, 1e-4);
        EXPECT_FALSE(lines[index].box.has_value());
    }
    EXPECT_EQ(lines[0].text, "Quarterly results");
    // Checked against the drawing too, not only the tool: the title starts at x 60, which is 60 /
    // 800 = 0.075.
    EXPECT_NEAR(lines[0].rect.left(), 60.0 / 800, 0.01);
    EXPECT_LT(lines[0].rect.bottom(), 90.0 / 450);
}

// Eight lines give six blocks. The second line joins the first, and "123." joins the line above it
// because three digits do not count as a numbered point, while "1)" and "12." do.
TEST_F(DeckPagesTest, BulletsStartBlocksAndPlainLinesJoin) {
    // Lines 26 points apart at 20 points: close enough to join.
    const QStringList texts{
        QStringLiteral("Our plan for the year"), QStringLiteral("reaches every region"),
        QStringLiteral("• Hire two engineers"),  QStringLiteral("• Open the Lyon studio"),
        QStringLiteral("1) First quarter"),      QStringLiteral("12. Twelfth month"),
        QStringLiteral("123. is no bullet"),     QStringLiteral("– a dash point"),
    };
    Page page{{800, 450}};
    for (qsizetype index = 0; index < texts.size(); ++index) {
        // The same step and size for all lines, so that only their first characters can decide
        // where a block starts.
        page.texts.append({texts[index], {60, 60 + 26.0 * double(index)}, 20});
    }
    const platform::PdfPage drawnPage = drawn({page});
    // Checks the lines first; a wrong block after this is the fault of the joining and not of the
    // reading.
    ASSERT_EQ(blockTexts(Deck::lines(drawnPage)), texts);
    EXPECT_EQ(
        blockTexts(Deck::blocks(drawnPage)),
        (QStringList{"Our plan for the year reaches every region", "• Hire two engineers", "• Open the Lyon studio",
                     "1) First quarter", "12. Twelfth month 123. is no bullet", "– a dash point"}));
    const QList<DeckBlock> blocks = Deck::blocks(drawnPage);
    const QList<DeckBlock> lines = Deck::lines(drawnPage);
    // A joined block covers exactly the lines it was made of.
    EXPECT_EQ(blocks[0].rect, lines[0].rect.united(lines[1].rect));
}

TEST_F(DeckPagesTest, ASizeChangeOrAGapEndsABlock) {
    // A first line 0.05 high at the top; the second line as the row says.
    const struct {
        const char* name;
        // Measured from the bottom of the first line to the top of the second; negative when they
        // overlap.
        double gap;
        double height;
        // The first line spans 0.1 to 0.6, so a left edge of 0.7 puts the second wholly to its
        // right.
        double left;
        bool joins;
    } cases[] = {
        {"close and alike", 0.02, 0.05, 0.1, true},
        {"gap just under 0.45 of the height", 0.449 * 0.05, 0.05, 0.1, true},
        {"gap just over 0.45 of the height", 0.451 * 0.05, 0.05, 0.1, false},
        {"overlapping a little", -0.01, 0.05, 0.1, true},
        {"just under 0.2 of the height taller", 0.01, 0.05 * 1.199, 0.1, true},
        {"just over 0.2 of the height taller", 0.01, 0.05 * 1.201, 0.1, false},
        {"just under 0.2 of the height smaller", 0.01, 0.05 * 0.801, 0.1, true},
        {"just over 0.2 of the height smaller", 0.01, 0.05 * 0.799, 0.1, false},
        {"beside, not under", 0.01, 0.05, 0.7, false},
    };
    for (const auto& row : cases) {
        const QRectF first(0.1, 0.1, 0.5, 0.05);
        // With a gap of 0.02 the second line starts at 0.1 + 0.05 + 0.02 = 0.17.
        const QRectF second(row.left, first.bottom() + row.gap, 0.5, row.height);
        const QList<DeckBlock> blocks =
            Deck::blocks(QList<DeckBlock>{line(QStringLiteral("one"), first), line(QStringLiteral("two"), second)});
        // Expected rather than asserted, so one wrong row does not hide the others.
        EXPECT_EQ(blocks.size(), row.joins ? 1 : 2) << row.name;
    }
}

TEST_F(DeckPagesTest, FiftyParagraphsGiveFortyBlocks) {
    Page page{{800, 900}};
    for (int index = 0; index < 50; ++index) {
        // Small text with wide steps keeps each line a block of its own. The last one is drawn at
        // 20 + 17.5 × 49 = 877.5, still on the page of 900.
        page.texts.append({QStringLiteral("Paragraph %1").arg(index + 1), {60, 20 + 17.5 * index}, 6});
    }
    const platform::PdfPage drawnPage = drawn({page});
    EXPECT_EQ(Deck::lines(drawnPage).size(), 50);
    const QList<DeckBlock> blocks = Deck::blocks(drawnPage);
    // The first forty are kept and the rest dropped; nothing is merged to make room.
    ASSERT_EQ(blocks.size(), 40);
    EXPECT_EQ(blocks.last().text, "Paragraph 40");
}

TEST_F(DeckPagesTest, ALineOfFiveHundredCharactersIsCutToFourHundred) {
    QString text;
    for (int index = 0; index < 100; ++index) {
        text += QStringLiteral("word ");
    }
    // A hundred times "word " is 500 characters; swapping the last space for "!" keeps that length
    // and ends the line in something visible.
    text.chop(1);
    ASSERT_EQ(text.size(), 499);
    text += u'!';
    // The very wide page and the small type keep all 500 characters on one line.
    const platform::PdfPage drawnPage = drawn({{{1600, 200}, {{text, {10, 100}, 5}}}});
    const QList<DeckBlock> lines = Deck::lines(drawnPage);
    ASSERT_EQ(lines.size(), 1);
    // Character 400 is the space after the eightieth word, so the cut is a plain one and does not
    // trim the end.
    EXPECT_EQ(lines[0].text, text.left(400));
    const QList<DeckBlock> blocks = Deck::blocks(drawnPage);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].text, text.left(400));
}

// The page does hold a drawn box, which must not count as a line.
TEST_F(DeckPagesTest, APageWithoutTextHasNoLines) {
    const platform::PdfPage drawnPage = drawn({{{800, 450}, {}, {QRectF(100, 100, 200, 100)}}});
    EXPECT_TRUE(Deck::lines(drawnPage).isEmpty());
    EXPECT_TRUE(Deck::blocks(drawnPage).isEmpty());
}

TEST_F(DeckPagesTest, LinesOfATurnedPageLieWhereItsPictureShowsThem) {
    // A page turned by 90 degrees: its crop box's top-left corner is shown
    // at the top right.
    const QString file = folder.filePath(QStringLiteral("turned.pdf"));
    // The text stands near the top left of the unturned 600 by 800 page. Turned, its height of 760
    // becomes 760 / 800 = 0.95 from the left, and its 40 from the side becomes 40 / 600 = 0.07
    // from the top.
    ASSERT_TRUE(testsupport::writeFile(
        file, testsupport::handMadePdf({{QRectF(0, 0, 600, 800), std::nullopt, 90,
                                         testsupport::pdfText(40, 760, 20, QStringLiteral("Top line"))}})));
    const platform::PdfPage page = pageOf(file);
    const QList<DeckBlock> lines = Deck::lines(page);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_GT(lines[0].rect.left(), 0.9);
    EXPECT_LT(lines[0].rect.top(), 0.2);
    // The turned text runs down the picture, so its rect is taller than it is wide.
    EXPECT_GT(lines[0].rect.height(), lines[0].rect.width());
    const QImage picture = Deck::picture(page, 640);
    // Turned, the page is 800 by 600, so at a width of 640 the height is 480.
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // The text's ink lies inside its line's rect on the picture.
    // A pixel of the glyphs' smoothed edges may fall just outside.
    const QRect where(int(lines[0].rect.left() * 640) - 1, int(lines[0].rect.top() * 480) - 1,
                      int(lines[0].rect.width() * 640) + 3, int(lines[0].rect.height() * 480) + 3);
    int inkInside = 0;
    int inkOutside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pixels darker than middle grey count as ink, which leaves out the faint edges
            // of the smoothing.
            if (qGray(picture.pixel(x, y)) < 128) {
                (where.contains(x, y) ? inkInside : inkOutside) += 1;
            }
        }
    }
    // Without a least amount of ink inside, a blank picture would pass the check that none lies
    // outside.
    EXPECT_GT(inkInside, 50);
    EXPECT_EQ(inkOutside, 0);
}

TEST_F(DeckPagesTest, PicturesHaveTheShapeOfThePageOnWhite) {
    const platform::PdfPage page = drawn({{{800, 600}, {}, {QRectF(0, 0, 80, 60)}}});
    const QImage picture = Deck::picture(page, 640);
    ASSERT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(picture.pixel(320, 240), qRgb(255, 255, 255));
    // The box of 80 by 60 points becomes 64 by 48 pixels in the corner, so this pixel lies inside
    // it and the one in the middle lies on bare page.
    EXPECT_EQ(picture.pixel(5, 5), qRgb(90, 90, 90));
    EXPECT_TRUE(Deck::picture(page, 0).isNull());

    QImage wide(1920, 1080, QImage::Format_RGBA8888_Premultiplied);
    wide.fill(Qt::white);
    const QImage half = Deck::smaller(wide, 960);
    EXPECT_EQ(half.size(), QSize(960, 540));
    EXPECT_EQ(half.format(), QImage::Format_RGBA8888_Premultiplied);
    // In proportion the height would be 0.32 pixels; it is held at 1, since an image of height 0
    // would be null.
    EXPECT_EQ(Deck::smaller(QImage(3000, 1, QImage::Format_RGBA8888_Premultiplied), 960).size(), QSize(960, 1));
    EXPECT_TRUE(Deck::smaller(wide, 0).isNull());
    EXPECT_TRUE(Deck::smaller(QImage(), 960).isNull());
}

TEST_F(DeckPagesTest, PlacingIgnoresCaseAndAccents) {
    const QRectF box(0.1, 0.1, 0.8, 0.3);
    const QList<DeckBlock> blocks{paragraph(QStringLiteral("élan vital à l'été"), {0.1, 0.1, 0.8, 0.15}, box),
                                  paragraph(QStringLiteral("Nothing drawn matches this"), {0.1, 0.25, 0.8, 0.15}, box)};
    const QRectF drawnAt(0.12, 0.3, 0.5, 0.05);
    // The line has neither the paragraph's accents nor its lower case, yet it matches. Only the
    // rect is taken from it; the text stays as the presentation spells it.
    const QList<DeckBlock> placed = Deck::place(blocks, {line(QStringLiteral("ELAN VITAL A L'ETE"), drawnAt)});
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0].rect, drawnAt);
    EXPECT_EQ(placed[0].text, blocks[0].text);
    EXPECT_EQ(placed[0].box, box);
    // Unmatched, it keeps its band.
    EXPECT_EQ(placed[1], blocks[1]);
}

TEST_F(DeckPagesTest, ATitleOverTwoBoxesGoesToOneParagraphOfEach) {
    const QRectF left(0.05, 0.1, 0.4, 0.1);
    const QRectF right(0.55, 0.1, 0.4, 0.1);
    const QList<DeckBlock> blocks{paragraph(QStringLiteral("Growth plan"), left, left),
                                  paragraph(QStringLiteral("for the north"), {0.05, 0.2, 0.4, 0.1}, left),
                                  paragraph(QStringLiteral("Growth targets"), right, right)};
    // One drawn line that runs over both boxes, as happens when two titles stand at the same
    // height.
    const QRectF across(0.0, 0.12, 1.0, 0.05);
    const QList<DeckBlock> placed = Deck::place(blocks, {line(QStringLiteral("Growth plan Growth targets"), across)});
    // Each paragraph gets the part of the line over its own box, with 0.004 to spare on either
    // side: from 0.05 - 0.004 = 0.046, and 0.4 + 0.008 = 0.408 wide. Top and height are the
    // line's.
    EXPECT_EQ(placed[0].rect, QRectF(0.046, 0.12, 0.408, 0.05));
    // Shares the left box but none of the line's words, so it stays where it was.
    EXPECT_EQ(placed[1].rect, blocks[1].rect);
    EXPECT_EQ(placed[2].rect, QRectF(0.546, 0.12, 0.408, 0.05));
}

TEST_F(DeckPagesTest, ALineScoringUnderHalfIsNotPlaced) {
    // Two of the line's five words are the paragraph's: 0.4 outside its
    // band, 0.7 with the line's midpoint inside it.
    const QRectF band(0.1, 0.5, 0.8, 0.1);
    const QList<DeckBlock> blocks{paragraph(QStringLiteral("revenue doubled"), band, band)};
    // Its middle is at 0.8 + 0.025 = 0.825, below the band that ends at 0.6; the other line's is
    // at 0.545, within it.
    const DeckBlock outside = line(QStringLiteral("revenue doubled in every region"), {0.1, 0.8, 0.5, 0.05});
    const DeckBlock inside = line(QStringLiteral("revenue doubled in every region"), {0.1, 0.52, 0.5, 0.05});
    // The box sits elsewhere, so neither line is a candidate by its box.
    QList<DeckBlock> unboxed = blocks;
    unboxed[0].box = QRectF(0.1, 0.0, 0.8, 0.05);
    // 0.4 is under the half that placing asks for, so the paragraph keeps its band; the 0.7 of the
    // next check is enough to move it.
    EXPECT_EQ(Deck::place(unboxed, {outside})[0].rect, band);
    EXPECT_EQ(Deck::place(unboxed, {inside})[0].rect, inside.rect);
}

}  // namespace
