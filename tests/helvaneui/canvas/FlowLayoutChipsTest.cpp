// The chip flow: lines of four chips whatever their widths, each a capsule
// with a green check mark and its text in the palette's secondary colour,
// drawn offscreen in the four looks.

#include "BlockScene.h"
#include "CanvasSceneItems.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/FlowLayoutChipsLooks.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Numbers start at 1, so itemsOf(2) gives "Check 1", "Check 2", and a count of 0 gives an empty
// list. The number makes each text distinct, which lets a test see a swapped or lost item.
QStringList itemsOf(int count, const QString& stem = QStringLiteral("Check")) {
    QStringList items;
    for (int at = 1; at <= count; ++at) {
        items << QStringLiteral("%1 %2").arg(stem).arg(at);
    }
    return items;
}

// Reduces the lines to their sizes so that a whole cut can be compared at once. An entry that does
// not convert to a string list would count as 0, not be skipped.
QList<int> lineLengths(const QVariantList& lines) {
    QList<int> lengths;
    for (const QVariant& line : lines) {
        lengths << int(line.toStringList().size());
    }
    return lengths;
}

TEST(FlowLayoutChipsLooks, CutsTheTextsIntoLinesOfFour) {
    // No items give no line at all, not one empty line. The counts 4 and 8 stand at the edge: a
    // full last line must not be followed by an empty one, while 9 leaves a single text on a third
    // line.
    const struct {
        int count;
        QList<int> lengths;
    } cases[] = {{0, {}}, {1, {1}}, {4, {4}}, {5, {4, 1}}, {8, {4, 4}}, {9, {4, 4, 1}}};
    for (const auto& [count, lengths] : cases) {
        EXPECT_EQ(lineLengths(FlowLayoutChipsLooks::lines(itemsOf(count))), lengths) << count;
    }
    const QVariantList five = FlowLayoutChipsLooks::lines(itemsOf(5));
    EXPECT_EQ(five[0].toStringList(), (QStringList{"Check 1", "Check 2", "Check 3", "Check 4"}));
    EXPECT_EQ(five[1].toStringList(), QStringList{"Check 5"}) << "in order";
}

class FlowLayoutChipsView : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(FlowLayoutChipsView, FourLongTextsStayOnOneLineAndTheFifthStartsTheNext) {
    // The font is loaded before the scene is built because the widths and heights checked below
    // come from laid out text.
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const blockscene::BlockLook look = GetParam();
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "FlowLayoutChips { objectName: \"chips\"; x: 10; y: 10 }",
                          420, 160, {true, look.scheme, look.isStatic, false});
    auto* chips = qobject_cast<QQuickItem*>(scene.find("chips"));
    ASSERT_TRUE(chips);
    // Each of these texts is 49 characters long with its number, so four on a line far exceed the
    // 420 wide window. A layout that wrapped by width would break the line here.
    QStringList items = itemsOf(4, QStringLiteral("The integration suite on every supported runner"));
    items << QStringLiteral("Lint");
    chips->setProperty("items", items);
    // Drawn once, so the lines and chips stand where they are drawn.
    const QImage picture = scene.grab();
    ASSERT_FALSE(picture.isNull());
    picture.save(testsupport::artefactPath(QStringLiteral("canvas"),
                                           QStringLiteral("flow-chips-%1").arg(QLatin1String(look.name))));

    const QList<QQuickItem*> lines = canvasscene::all(chips, QStringLiteral("chipLine"));
    // The sizes are asserted, not just expected, because the code below indexes into both lists
    // and must not run on when an entry is absent.
    ASSERT_EQ(lines.size(), 2);
    const QList<QQuickItem*> first = canvasscene::all(lines[0], QStringLiteral("chip"));
    ASSERT_EQ(first.size(), 4) << "no chip moves down for its width";
    EXPECT_GT(lines[0]->width(), 420) << "the line is wider than the space";
    // A chip's own y is relative to its parent, so each is mapped into the coordinates of the
    // whole flow before the comparison.
    for (QQuickItem* chip : first) {
        EXPECT_EQ(chip->mapToItem(chips, QPointF()).y(), first[0]->mapToItem(chips, QPointF()).y());
    }
    EXPECT_EQ(lines[1]->y(), lines[0]->height() + FlowLayoutChipsLooks::lineSpacing());
    // The gap runs from the right edge of the first chip to the left edge of the second.
    EXPECT_EQ(first[1]->x() - (first[0]->x() + first[0]->width()), FlowLayoutChipsLooks::chipSpacing());

    // A chip: its capsule, the green check whatever the palette, the text
    // in the palette's secondary colour, padded 8 and 3.5.
    QQuickItem* lint = canvasscene::all(lines[1], QStringLiteral("chip")).value(0);
    ASSERT_TRUE(lint);
    QQuickItem* capsule = canvasscene::find(lint, QStringLiteral("chipCapsule"));
    QQuickItem* check = canvasscene::find(lint, QStringLiteral("chipCheck"));
    QQuickItem* text = canvasscene::find(lint, QStringLiteral("chipText"));
    ASSERT_TRUE(capsule && check && text);
    EXPECT_EQ(capsule->property("radius").toDouble(), capsule->height() / 2);
    EXPECT_EQ(capsule->property("color").value<QColor>(), FlowLayoutChipsLooks::chipFill());
    EXPECT_EQ(check->property("color").value<QColor>(), QColor(74, 222, 128));
    EXPECT_EQ(check->property("name").toString(), QStringLiteral("checkmark"));
    EXPECT_EQ(check->width(), 8.5);
    // Compared as 8 bit rgba, since QColor's own equality also looks at the colour spec and the
    // finer stored channels.
    EXPECT_EQ(text->property("color").value<QColor>().rgba(), scene.environment()->palette().secondary.rgba());
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Lint"));
    // Left padding 8, check 8.5 and a gap of 4 put the text at 20.5.
    EXPECT_EQ(text->mapToItem(lint, QPointF()).x(), 8 + 8.5 + 4);
    // The taller of text and check sets the height, with 3.5 above and below: a text 14 high gives
    // a chip of 21.
    EXPECT_DOUBLE_EQ(lint->height(), std::max(text->height(), 8.5) + 7);
}

// The items are never set here, so this covers the component's initial state. An implicit height
// of 0 means that an empty flow asks for no room in a surrounding layout.
TEST_P(FlowLayoutChipsView, NoItemsDrawNothing) {
    const blockscene::BlockLook look = GetParam();
    OffscreenWindow scene("FlowLayoutChips { objectName: \"chips\" }", 200, 60,
                          {true, look.scheme, look.isStatic, false});
    auto* chips = qobject_cast<QQuickItem*>(scene.find("chips"));
    ASSERT_TRUE(chips);
    scene.grab();
    EXPECT_TRUE(canvasscene::all(chips, QStringLiteral("chipLine")).isEmpty());
    EXPECT_EQ(chips->implicitHeight(), 0);
}

INSTANTIATE_TEST_SUITE_P(FourLooks, FlowLayoutChipsView, ::testing::ValuesIn(blockscene::fourLooks()),
                         blockscene::lookName);

}  // namespace
