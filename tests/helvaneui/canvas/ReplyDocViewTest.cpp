// The reply document: its rules (line spacing, heading size, markers, the
// toggle's labels) and the document drawn offscreen: line limits, list
// markers, a table without columns, the rule's spacing and the HTML
// segment's switch to its source.

#include "RichScene.h"

#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneUI/canvas/ReplyDocLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The same font size goes in twice, straight to lineSpacing and through entries, so the rule and
// the values handed to the view are held to one result.
TEST(ReplyDocLooks, SizesAndSpacingFollowTheFontSize) {
    // Sizes 12 and 13 share 2.5 while 14.5 gets 3, so the spacing does not grow in strict
    // proportion to the font size.
    EXPECT_EQ(ReplyDocLooks::lineSpacing(13), 2.5);
    EXPECT_EQ(ReplyDocLooks::lineSpacing(14.5), 3);
    EXPECT_EQ(ReplyDocLooks::lineSpacing(12), 2.5);
    const QVariantList entries = ReplyDocLooks::entries(
        ReplyDocument({ReplySegment::heading(QStringLiteral("Plan")), ReplySegment::text(QStringLiteral("a")),
                       ReplySegment::quote(QStringLiteral("q"))}),
        13);
    // One entry for each segment, in document order. The check stops the test because the lines
    // below index into the list.
    ASSERT_EQ(entries.size(), 3);
    // QFont keeps its pixel size as a whole number, so a half size has to go one way; cutting 13.5
    // down to 13 would fail here.
    EXPECT_EQ(entries[0].toMap().value(QStringLiteral("font")).value<QFont>().pixelSize(), 14)
        << "13.5 points, rounded up as every half size is";
    EXPECT_EQ(entries[0].toMap().value(QStringLiteral("font")).value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(entries[1].toMap().value(QStringLiteral("lineSpacing")).toDouble(), 2.5);
    EXPECT_EQ(entries[2].toMap().value(QStringLiteral("lineSpacing")).toDouble(), 2.5);
    // The same text segment at another size: its entry has to carry 3, so a spacing fixed at 2.5
    // would be caught.
    EXPECT_EQ(ReplyDocLooks::entries(ReplyDocument({ReplySegment::text(QStringLiteral("a"))}), 14.5)[0]
                  .toMap()
                  .value(QStringLiteral("lineSpacing"))
                  .toDouble(),
              3);
}

TEST(ReplyDocLooks, MarkersAndTheToggle) {
    QStringList ordered;
    // The index counts from 0 and the drawn number from 1, so the last turn, i = 11, gives "12.".
    for (int i = 0; i < 12; ++i) {
        ordered << ReplyDocLooks::marker(true, i);
    }
    EXPECT_EQ(ordered.first(), QStringLiteral("1."));
    EXPECT_EQ(ordered.last(), QStringLiteral("12."));
    // A bullet ignores its index: the fifth item gets the same sign as any other.
    EXPECT_EQ(ReplyDocLooks::marker(false, 4), QStringLiteral("•"));
    EXPECT_EQ(ReplyDocLooks::leastMarkerWidth(true), 16);
    EXPECT_EQ(ReplyDocLooks::leastMarkerWidth(false), 8);
    EXPECT_EQ(ReplyDocLooks::toggleLabel(false), QStringLiteral("Show source"));
    EXPECT_EQ(ReplyDocLooks::toggleLabel(true), QStringLiteral("Show preview"));
    const QVariantList entries = ReplyDocLooks::entries(
        ReplyDocument({ReplySegment::html(QStringLiteral("<p>a</p>")), ReplySegment::text(QStringLiteral("b"))}), 13);
    // The keys are segment positions written as text. Position 0 is still HTML and stays; position
    // 1 is now a paragraph and 7 lies past the two entries, so both are dropped.
    EXPECT_EQ(ReplyDocLooks::keptSources(
                  {{QStringLiteral("0"), true}, {QStringLiteral("1"), true}, {QStringLiteral("7"), true}}, entries),
              (QVariantMap{{QStringLiteral("0"), true}}))
        << "only an HTML segment that stays where it was keeps its source shown";
}

// A document drawn offscreen, 400 points wide.
struct DocScene : RichScene {
    // The QML text reads the document, limit and font size by the context names listed below it,
    // so a name changed in one place must change in the other. With x at 16 and a width of 400,
    // the view fits inside the 440 wide window.
    DocScene(std::vector<ReplySegment> segments, int lineLimit, double fontSize, OffscreenWindow::Look look = {})
        : RichScene(R"(ReplyDocView { objectName: "block"; x: 16; y: 16; width: 400; context: canvasContext
                                      segments: replySegments; lineLimit: replyLineLimit; fontSize: replyFontSize })",
                    CanvasBlockValue(), look, 440, 900,
                    {{QStringLiteral("replySegments"), QVariant::fromValue(ReplyDocument(std::move(segments)))},
                     {QStringLiteral("replyLineLimit"), lineLimit},
                     {QStringLiteral("replyFontSize"), fontSize}}) {}
};

// Counts lines as laid out, summed over the blocks of the text document, so a paragraph that wraps
// counts more than once. Newlines in the source alone would not show what a line limit did.
int linesOf(QQuickItem* text) {
    auto* document = text->property("textDocument").value<QQuickTextDocument*>();
    int lines = 0;
    for (QTextBlock block = document->textDocument()->begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines;
}

// Each line is short enough to fit 400 points without wrapping at the sizes used here, which is
// what lets the tests expect exactly twelve laid-out lines.
QString twelveLines() {
    QStringList lines;
    for (int i = 1; i <= 12; ++i) {
        lines << QStringLiteral("Line %1 of the long paragraph").arg(i);
    }
    return lines.join(u'\n');
}

TEST(ReplyDocView, TheLineLimitCutsParagraphsOnly) {
    // All three segments hold the same twelve lines under a limit of 8, so any difference in their
    // counts comes from the kind of segment.
    DocScene doc(
        {ReplySegment::text(twelveLines()), ReplySegment::quote(twelveLines()), ReplySegment::heading(twelveLines())},
        8, 13);
    QQuickItem* paragraph = doc.part(QStringLiteral("replyText"));
    EXPECT_EQ(linesOf(paragraph), 8);
    EXPECT_TRUE(paragraph->property("truncated").toBool());
    // The ellipsis is looked for in the text property itself, so the paragraph's text is really
    // shortened and not just clipped when drawn.
    EXPECT_TRUE(paragraph->property("text").toString().endsWith(u'…'));
    EXPECT_EQ(linesOf(doc.part(QStringLiteral("replyQuote"))), 12);
    EXPECT_EQ(linesOf(doc.part(QStringLiteral("replyHeading"))), 12);
    // A limit of 0 means no limit: the same paragraph keeps its twelve lines.
    DocScene whole({ReplySegment::text(twelveLines())}, 0, 13);
    EXPECT_EQ(linesOf(whole.part(QStringLiteral("replyText"))), 12);
}

TEST(ReplyDocView, ListMarkers) {
    QStringList items;
    for (int i = 0; i < 12; ++i) {
        items << QStringLiteral("item %1").arg(i + 1);
    }
    // Twelve numbered items come first and two bullets after them, so markers 0 to 11 are numbers
    // and marker 12 is the first bullet.
    DocScene doc(
        {ReplySegment::list(true, items), ReplySegment::list(false, {QStringLiteral("a"), QStringLiteral("b")})}, 0,
        13);
    const QList<QQuickItem*> markers = blockscene::allNamed(doc.root(), QStringLiteral("replyMarker"));
    ASSERT_EQ(markers.size(), 14);
    EXPECT_EQ(markers[0]->property("text").toString(), QStringLiteral("1."));
    EXPECT_EQ(markers[11]->property("text").toString(), QStringLiteral("12."));
    // 16 is the least width of a number marker and 8 that of a bullet; the text may need more, so
    // only the lower bound is checked.
    EXPECT_GE(markers[0]->width(), 16);
    EXPECT_GE(markers[11]->width(), markers[0]->width()) << "a two-digit marker may widen its own row";
    EXPECT_EQ(markers[12]->property("text").toString(), QStringLiteral("•"));
    EXPECT_GE(markers[12]->width(), 8);
    EXPECT_EQ(markers[12]->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    const QList<QQuickItem*> texts = blockscene::allNamed(doc.root(), QStringLiteral("replyItem"));
    ASSERT_EQ(texts.size(), 14);
    // The item's text starts 7 points after the right edge of its marker. Both positions are
    // mapped to the root because the items may have different parents.
    EXPECT_NEAR(texts[12]->mapToItem(doc.root(), QPointF()).x(),
                markers[12]->mapToItem(doc.root(), QPointF()).x() + markers[12]->width() + 7, 0.5);
}

TEST(ReplyDocView, ATableWithoutColumnsDrawsItsRows) {
    // The row has two cells while the column list is empty, so a table that took its cell count
    // from the columns would draw nothing.
    DocScene doc({ReplySegment::table({}, {{QStringLiteral("Ada"), QStringLiteral("1815")}})}, 0, 13);
    const QStringList texts = textsUnder(doc.root());
    EXPECT_TRUE(texts.contains(QStringLiteral("Ada")) || textsUnder(doc.root()).join(u' ').contains(u"Ada"));
    EXPECT_GT(doc.root()->height(), 20);
}

TEST(ReplyDocView, ARuleSitsTwelvePointsFromEachParagraph) {
    DocScene doc({ReplySegment::text(QStringLiteral("above")), ReplySegment::rule(),
                  ReplySegment::text(QStringLiteral("below"))},
                 0, 13);
    const QList<QQuickItem*> paragraphs = blockscene::allNamed(doc.root(), QStringLiteral("replyText"));
    ASSERT_EQ(paragraphs.size(), 2);
    QQuickItem* rule = doc.part(QStringLiteral("replyRule"));
    // The thin line is the first child of the rule item. The gaps are measured from the line,
    // since the item around it may be taller.
    const QQuickItem* line = rule->childItems().first();
    EXPECT_EQ(line->height(), 0.5);
    const double lineTop = line->mapToItem(doc.root(), QPointF()).y();
    const double aboveBottom = paragraphs[0]->mapToItem(doc.root(), QPointF(0, paragraphs[0]->height())).y();
    const double belowTop = paragraphs[1]->mapToItem(doc.root(), QPointF()).y();
    EXPECT_NEAR(lineTop - aboveBottom, 12, 0.01);
    // The line's own 0.5 is added first, so the gap below runs from its lower edge just as the gap
    // above runs to its upper one.
    EXPECT_NEAR(belowTop - (lineTop + 0.5), 12, 0.01);
    EXPECT_NEAR(line->width(), 400, 0.01);
}

TEST(ReplyDocView, TheHtmlSegmentSwitchesToItsSourceAndBack) {
    const QString html = QStringLiteral("<button>Tap</button>");
    DocScene doc({ReplySegment::html(html)}, 0, 13);
    // This pointer is used again after both clicks, so the label's item has to survive the switch
    // and change only its text.
    QQuickItem* label = doc.part(QStringLiteral("htmlToggleLabel"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Show source"));
    EXPECT_TRUE(blockscene::itemUnder(doc.root(), QStringLiteral("htmlCard")));
    blockscene::click(doc.part(QStringLiteral("htmlToggle")));
    // The click's effects may be queued, so events are drained before the new state is read.
    testsupport::drainEvents();
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Show preview"));
    EXPECT_EQ(doc.part(QStringLiteral("codeLabel"))->property("text").toString(), QStringLiteral("html"));
    EXPECT_EQ(doc.part(QStringLiteral("codeText"))->property("text").toString(), html);
    // The card has to be gone from the item tree; one that was merely hidden would still be found
    // under the root.
    EXPECT_EQ(blockscene::itemUnder(doc.root(), QStringLiteral("htmlCard")), nullptr);
    blockscene::click(doc.part(QStringLiteral("htmlToggle")));
    testsupport::drainEvents();
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Show source"));
    EXPECT_TRUE(blockscene::itemUnder(doc.root(), QStringLiteral("htmlCard")));
}

TEST(ReplyDocView, AnEmptyDocumentDrawsNothing) {
    DocScene doc({}, 0, 13);
    // Without segments no margin or spacing may remain, so the height is exactly 0.
    EXPECT_EQ(doc.root()->height(), 0);
}

// The parameter is the look, which gives the colour scheme, whether the picture is still, and the
// name used for the saved image.
class ReplyDocRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(ReplyDocRender, TheDocumentDrawsWithoutAWarning) {
    // One segment of each kind used in these tests, some with inline marks, so that they are all
    // laid out together in a single picture.
    DocScene doc({ReplySegment::heading(QStringLiteral("The **plan**")),
                  ReplySegment::text(QStringLiteral("First we *draft*, then we `ship`.")),
                  ReplySegment::list(true, {QStringLiteral("Draft"), QStringLiteral("Review")}),
                  ReplySegment::quote(QStringLiteral("Done is better than perfect.")), ReplySegment::rule(),
                  ReplySegment::table({QStringLiteral("Step"), QStringLiteral("Owner")},
                                      {{QStringLiteral("Draft"), QStringLiteral("Ada")}}),
                  ReplySegment::code(QStringLiteral("js"), QStringLiteral("ship();")),
                  ReplySegment::html(QStringLiteral("<p>A small page</p>"))},
                 0, 14.5, {true, GetParam().scheme, GetParam().isStatic, false});
    testsupport::drainEvents();
    const QImage image = doc.scene.grab();
    ASSERT_FALSE(image.isNull());
    // The look's name is part of the file name, so the pictures of the different looks do not
    // overwrite one another.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("replydoc-%1").arg(QString::fromLatin1(GetParam().name)))));
}

// lookName turns each parameter into the suffix of its test's name, so a failure tells which look
// it came from.
INSTANTIATE_TEST_SUITE_P(Looks, ReplyDocRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
