// The PDF layer on documents written in the test: what opens, a page's
// shown size under every rotation, its words checked against poppler's own
// pdftotext, and pictures of an exact size within the bounds of memory.

#include "Platform/pdf/PdfDocument.h"
#include "Platform/pdf/PdfPicture.h"
#include "support/HandMadePdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::PdfDocument;
using platform::PdfPage;
using platform::PdfPicture;
using platform::PdfWord;
using testsupport::HandMadePage;

namespace {

// GoogleTest builds a new fixture for each test, so every test has a temporary folder of its own,
// removed at the end.
class PdfDocumentTest : public ::testing::Test {
protected:
    // Without a name, repeated calls in one test use the same path, so a loop must be done with
    // one document before it writes the next.
    QString written(const QList<HandMadePage>& pages, const QString& name = QStringLiteral("deck.pdf")) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testsupport::writeFile(path, testsupport::handMadePdf(pages)));
        return path;
    }

    // The document object ends with this call while the page is returned by value, so tests that
    // use the page also rely on it outliving the PdfDocument it came from.
    PdfPage onlyPage(const QString& path) {
        const auto document = PdfDocument::open(path);
        EXPECT_TRUE(document.ok());
        const std::optional<PdfPage> page = document->page(0);
        EXPECT_TRUE(page.has_value());
        return *page;
    }

    QTemporaryDir folder;
};

// A word as the tool reports it, with its box measured from the top left corner. Words with an
// equal line number stand on the same line.
struct ToolWord {
    QString text;
    QRectF box;
    int line = 0;
};

// The words pdftotext finds in the crop box of the first page, each with
// the number of the line it put it on.
QList<ToolWord> pdftotextWords(const QString& pdf) {
    QProcess tool;
    // The two -bbox options make the tool print an element for each line and each word, with boxes
    // relative to the crop box. The final dash sends the result to standard output.
    tool.start(QStringLiteral("/usr/bin/pdftotext"),
               {QStringLiteral("-cropbox"), QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(30'000));
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // Matches either the start of a line element, which captures nothing, or a whole word element
    // with its four edges and its text. Matches come in document order, so a word belongs to the
    // last line start seen before it.
    static const QRegularExpression element(QStringLiteral(
        R"re(<line |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<ToolWord> words;
    // Starts at -1 so that the first line element makes it 0.
    int line = -1;
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0).startsWith(QStringLiteral("<line"))) {
            ++line;
            continue;
        }
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.append({found.captured(5), QRectF(topLeft, bottomRight), line});
    }
    return words;
}

// Three ways to fail: a file with other content under a PDF's name, a path with no file, and a
// file of zero bytes. Each must come back as a failed result.
TEST_F(PdfDocumentTest, WhatIsNotAnOpenablePdfFailsToOpen) {
    const QString text = folder.filePath(QStringLiteral("notes.pdf"));
    ASSERT_TRUE(testsupport::writeFile(text, "These are notes, not a PDF.\n"));
    EXPECT_FALSE(PdfDocument::open(text).ok());
    EXPECT_FALSE(PdfDocument::open(folder.filePath(QStringLiteral("missing.pdf"))).ok());
    const QString empty = folder.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(testsupport::writeFile(empty, {}));
    EXPECT_FALSE(PdfDocument::open(empty).ok());
}

// Pages count from 0, so three pages have indexes 0 to 2. An index on either side of that range
// gives an empty optional.
TEST_F(PdfDocumentTest, CountsItsPagesAndFetchesOnlyThoseThere) {
    const auto document = PdfDocument::open(written({{}, {}, {}}));
    ASSERT_TRUE(document.ok());
    EXPECT_EQ(document->pageCount(), 3);
    EXPECT_TRUE(document->page(2).has_value());
    EXPECT_FALSE(document->page(3).has_value());
    EXPECT_FALSE(document->page(-1).has_value());
}

// The crop box differs from the media box in size and origin, so a size taken from the wrong box
// shows up. Quarter turns swap the sides, 600 x 800 becoming 800 x 600, and -90 must act like 270.
TEST_F(PdfDocumentTest, TheShownSizeIsTheCropBoxTurnedByTheRotation) {
    const struct {
        int rotate;
        QSizeF shown;
    } cases[] = {{0, {600, 800}}, {90, {800, 600}}, {180, {600, 800}}, {270, {800, 600}}, {-90, {800, 600}}};
    for (const auto& row : cases) {
        const QString path = written({{QRectF(0, 0, 1000, 1000), QRectF(50, 100, 600, 800), row.rotate, {}}});
        EXPECT_EQ(onlyPage(path).shownSize(), row.shown) << "rotated by " << row.rotate;
    }
}

TEST_F(PdfDocumentTest, WordsAndTheirLinesAreThoseOfPdftotext) {
    // Two lines and a lone word, on a crop box moved off the media box, and
    // the same turned by 90 degrees: the boxes are in the shown space.
    const QByteArray content = testsupport::pdfText(120, 840, 24, QStringLiteral("Quarterly results are in")) +
                               testsupport::pdfText(120, 790, 24, QStringLiteral("Revenue doubled again")) +
                               testsupport::pdfText(400, 300, 12, QStringLiteral("footnote"));
    for (const int rotate : {0, 90}) {
        const QString path = written({{QRectF(0, 0, 1000, 1000), QRectF(100, 100, 600, 800), rotate, content}});
        const QList<PdfWord> words = onlyPage(path).words();
        const QList<ToolWord> expected = pdftotextWords(path);
        // Four words, three words and one word make 8. Both sizes are asserted before the loop,
        // which indexes the two lists together.
        ASSERT_EQ(words.size(), 8) << "rotated by " << rotate;
        ASSERT_EQ(expected.size(), words.size());
        for (qsizetype index = 0; index < words.size(); ++index) {
            EXPECT_EQ(words[index].text, expected[index].text);
            EXPECT_NEAR(words[index].box.left(), expected[index].box.left(), 0.01);
            EXPECT_NEAR(words[index].box.top(), expected[index].box.top(), 0.01);
            EXPECT_NEAR(words[index].box.right(), expected[index].box.right(), 0.01);
            EXPECT_NEAR(words[index].box.bottom(), expected[index].box.bottom(), 0.01);
            // The next field holds the index of the following word on the same line, or -1 at a
            // line's end. For these words the values are 1, 2, 3, -1, 5, 6, -1 and -1.
            const bool lineGoesOn = index + 1 < words.size() && expected[index + 1].line == expected[index].line;
            EXPECT_EQ(words[index].next, lineGoesOn ? index + 1 : -1) << words[index].text.toStdString();
        }
        if (rotate == 0) {
            // 20 points in from the crop box's left edge, near its top.
            EXPECT_NEAR(words[0].box.left(), 20, 0.01);
            // The crop box's top edge is at 100 + 800 = 900 and the baseline at 840, which is 60
            // points down. The limit of 70 leaves room for descenders.
            EXPECT_LT(words[0].box.bottom(), 70);
        } else {
            // Turned clockwise: the first line now runs down the right side.
            EXPECT_GT(words[0].box.left(), 700);
            // The old left edge is now the top, so the 20 point inset moves from left to top.
            EXPECT_NEAR(words[0].box.top(), 20, 0.01);
        }
    }
}

TEST_F(PdfDocumentTest, APageGivesItsWholeText) {
    const QString path = written({{QRectF(0, 0, 800, 600), std::nullopt, 0,
                                   testsupport::pdfText(50, 500, 20, QStringLiteral("Warranty lasts two years"))}});
    // Whitespace is folded before comparing, so the test does not depend on the line breaks or
    // spaces that surround the extracted text.
    EXPECT_EQ(onlyPage(path).text().simplified(), "Warranty lasts two years");
}

TEST_F(PdfDocumentTest, APictureHasExactlyTheAskedSizeDrawnTurnedOnWhite) {
    // A dark square in the crop box's top-left corner; turned by 90 degrees
    // it shows in the top-right corner.
    const QByteArray square = testsupport::pdfBox(QRectF(0, 700, 100, 100), 0.0);
    const QString path = written({{QRectF(0, 0, 600, 800), std::nullopt, 90, square}});
    const PdfPage page = onlyPage(path);
    // The page shows as 800 x 600, so 640 x 480 is a scale of 0.8. The square of 100 points covers
    // x from 560 to 640 and y from 0 to 80.
    const QImage picture = PdfPicture::render(page, QSize(640, 480));
    ASSERT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.format(), QImage::Format_RGBA8888_Premultiplied);
    // Comparing with qRgb also checks the alpha, which must be 255: the background is opaque white
    // and not transparent.
    EXPECT_EQ(picture.pixel(10, 470), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(320, 240), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(630, 10), qRgb(0, 0, 0));
    // The square would be here if the rotation were ignored.
    EXPECT_EQ(picture.pixel(10, 10), qRgb(255, 255, 255));
    // A size poppler would round up by a pixel is still kept exact.
    EXPECT_EQ(PdfPicture::render(page, QSize(641, 480)).size(), QSize(641, 480));
}

TEST_F(PdfDocumentTest, NoPictureIsMadePastTheBoundsOfMemory) {
    const QString path = written({{QRectF(0, 0, 1, 10'000), std::nullopt, 0, {}}});
    const PdfPage page = onlyPage(path);
    // The rows fix two separate limits. A side may have at most 16,384 pixels, and the whole at
    // most 67,108,864, which both 16,384 x 4,096 and 8,192 x 8,192 reach exactly. At four bytes a
    // pixel that is 256 MiB. One more column in 8,193 x 8,192 is refused, as are zero and negative
    // sides.
    const struct {
        QSize size;
        bool allowed;
    } cases[] = {
        {{16'384, 4'096}, true}, {{16'385, 10}, false}, {{10, 16'385}, false}, {{8'192, 8'192}, true},
        {{8'193, 8'192}, false}, {{0, 10}, false},      {{10, 0}, false},      {{-5, 10}, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PdfPicture::allowed(row.size), row.allowed) << row.size.width() << " x " << row.size.height();
    }
    // Past the limit render() gives a null image. The page is a thin strip, 1 x 10,000, so the
    // size asked for next fits its shape and shows that a long side alone is no reason to refuse.
    EXPECT_TRUE(PdfPicture::render(page, QSize(10, 100'000)).isNull());
    EXPECT_EQ(PdfPicture::render(page, QSize(1, 10'000)).size(), QSize(1, 10'000));
}

}  // namespace
