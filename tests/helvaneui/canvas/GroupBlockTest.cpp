// The group block: its accent, its title line, how its children stand and
// the surface behind them, and a group inside a group drawn through the
// dispatcher at both levels with the same shell data.

#include "CanvasSceneItems.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "HelvaneUI/canvas/GroupBlockLook.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace canvasblocks;
using Look = GroupBlockLook;

// Checks group blocks at two levels. The GroupBlockLook and GroupBlockLooks tests build
// CanvasGroup values in memory and compare the layout, colours and sizes derived from them,
// without a window. The GroupBlock tests hand such values to CanvasBlockView items in an offscreen
// window and read back the widths, positions and visibility of the items made for them. Those
// items appear some time after the block property is set, so a scene test first waits for the
// expected number of groupChild items and then drains the events before it reads any geometry.
CanvasGroup groupWith(const QString& direction, qint64 columns, int children) {
    CanvasGroup group;
    group.direction = direction;
    group.columns = columns;
    for (int at = 0; at < children; ++at) {
        group.blocks.emplace_back(Text{QStringLiteral("child %1").arg(at)});
    }
    return group;
}

// A row reaches QML as a map with a "children" list of positions and a "spacers" count. A row
// without the list gives an empty result here, so a wrong row shows up as a failed comparison.
QList<int> childrenOfRow(const QVariant& row) {
    QList<int> positions;
    for (const QVariant& position : row.toMap().value(QStringLiteral("children")).toList()) {
        positions.append(position.toInt());
    }
    return positions;
}

TEST(GroupBlockLook, GridRowsAreFilledOutWithSpacers) {
    struct Case {
        int columns;
        int children;
        QList<Look::GridRow> rows;
    };
    // A row is written as the position of its first child, the number of children in it and the
    // spacers that fill it up. Five children in two columns start rows at 0, 2 and 4; the last
    // holds one child, so 2 - 1 = 1 spacer follows. No children give no rows.
    const QList<Case> cases{
        {2, 5, {{0, 2, 0}, {2, 2, 0}, {4, 1, 1}}},
        {4, 4, {{0, 4, 0}}},
        {3, 7, {{0, 3, 0}, {3, 3, 0}, {6, 1, 2}}},
        {3, 0, {}},
        // Never given by the decoder: one cell a row keeps the grid drawable.
        {0, 2, {{0, 1, 0}, {1, 1, 0}}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Look::grid(one.children, one.columns), one.rows) << one.columns << " x " << one.children;
    }
    // The same sum as the third case, now through a whole group: child 6 stands alone in the third
    // row, and 3 - 1 = 2 spacers stand beside it.
    const Look look = Look::of(groupWith(QStringLiteral("grid"), 3, 7));
    EXPECT_EQ(look.arrangement, Look::Arrangement::Grid);
    ASSERT_EQ(look.rows.size(), 3);
    EXPECT_EQ(childrenOfRow(look.rows[2]), QList<int>{6});
    EXPECT_EQ(look.rows[2].toMap().value(QStringLiteral("spacers")).toInt(), 2);
}

TEST(GroupBlockLook, ARowHoldsEveryChildAndAnyOtherDirectionIsAColumn) {
    // The two columns asked for here must not matter: three children still share one row, where a
    // grid would have broken after the second.
    const Look row = Look::of(groupWith(QStringLiteral("row"), 2, 3));
    EXPECT_EQ(row.arrangement, Look::Arrangement::Row);
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(childrenOfRow(row.rows[0]), (QList<int>{0, 1, 2}));
    EXPECT_EQ(row.rows[0].toMap().value(QStringLiteral("spacers")).toInt(), 0);
    // One child in a row has the whole width.
    EXPECT_EQ(Look::of(groupWith(QStringLiteral("row"), 2, 1)).rows.size(), 1);
    EXPECT_DOUBLE_EQ(GroupBlockLooks::cellWidth(300, 1), 300);
    // Three cells have two gaps of 12 between them: (300 - 24) / 3 = 92. A single cell has no gap
    // to give up, hence the full 300 above.
    EXPECT_DOUBLE_EQ(GroupBlockLooks::cellWidth(300, 3), 92);
    // The direction is matched by its exact spelling, so "Row" with a capital is as unknown as a
    // null string and falls back to the column.
    for (const QString& direction : {QStringLiteral("column"), QStringLiteral("Row"), QString()}) {
        const Look look = Look::of(groupWith(direction, 2, 3));
        EXPECT_EQ(look.arrangement, Look::Arrangement::Column) << direction.toStdString();
        EXPECT_TRUE(look.inColumn());
        EXPECT_EQ(look.count, 3);
    }
}

TEST(GroupBlockLook, TheAccentIsLookedUpExactly) {
    const QColor blue = QColor::fromRgb(110, 168, 254);
    // The names are case sensitive. A name in other letters, an unknown one, an empty one and none
    // at all give the same blue, so a colour comes back for each of them.
    const QList<std::pair<std::optional<QString>, QColor>> accents{
        {QStringLiteral("green"), QColor::fromRgb(74, 222, 128)},
        {QStringLiteral("amber"), QColor::fromRgb(255, 179, 64)},
        {QStringLiteral("pink"), QColor::fromRgb(244, 114, 182)},
        {QStringLiteral("violet"), QColor::fromRgb(196, 161, 255)},
        {QStringLiteral("Green"), blue},
        {QStringLiteral("AMBER"), blue},
        {QStringLiteral("teal"), blue},
        {QString(), blue},
        {std::nullopt, blue},
    };
    for (const auto& [name, colour] : accents) {
        EXPECT_EQ(Look::accentOf(name), colour) << name.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(GroupBlockLook, TheBarBelongsToAShownTitle) {
    struct Case {
        std::optional<QString> title;
        std::optional<QString> accent;
        bool showsTitle;
        bool showsBar;
        QColor bar;
    };
    const QColor blue = QColor::fromRgb(110, 168, 254);
    // The bar needs a title that is not empty and an accent that is present. The accent's name
    // need not be known: "teal" and even an empty name show a bar in the default blue, while an
    // absent accent shows none. The colour itself is worked out from the accent whether or not the
    // title is shown.
    const QList<Case> cases{
        {QStringLiteral("Build"), QStringLiteral("green"), true, true, QColor::fromRgb(74, 222, 128)},
        {QStringLiteral("Build"), QStringLiteral("teal"), true, true, blue},
        {QStringLiteral("Build"), QString(), true, true, blue},
        {QStringLiteral("Build"), std::nullopt, true, false, blue},
        {QString(), QStringLiteral("green"), false, false, QColor::fromRgb(74, 222, 128)},
        {std::nullopt, QStringLiteral("green"), false, false, QColor::fromRgb(74, 222, 128)},
    };
    for (const Case& one : cases) {
        CanvasGroup group;
        group.title = one.title;
        group.accent = one.accent;
        const Look look = Look::of(group);
        const std::string name = one.title.value_or(QStringLiteral("(none)")).toStdString() + " / " +
                                 one.accent.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(look.showsTitle, one.showsTitle) << name;
        EXPECT_EQ(look.showsBar, one.showsBar) << name;
        EXPECT_EQ(look.accent, one.bar) << name;
    }
}

TEST(GroupBlockLook, EachStyleHasItsSurfaceAndPadding) {
    // QColor compares its stored channels exactly, so the expected colours are built from
    // fractions in the same form and not from rounded 8-bit numbers.
    const auto white = [](double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); };
    CanvasGroup plain;
    plain.style = QStringLiteral("plain");
    const Look none = Look::of(plain);
    EXPECT_EQ(none.surface, Look::Surface::Plain);
    EXPECT_FALSE(none.hasSurface());
    EXPECT_EQ(none.padding, 0);

    // The other styles start as copies of the plain group, so what differs in their look comes
    // from the fields set here.
    CanvasGroup card = plain;
    card.style = QStringLiteral("card");
    const Look carded = Look::of(card);
    EXPECT_EQ(carded.surface, Look::Surface::Card);
    EXPECT_EQ(carded.padding, 12);
    // A card's fill is flat: top and bottom have the same opacity. The glass further down runs
    // from 0.11 to 0.035 instead.
    EXPECT_EQ(carded.fillTop, white(0.045));
    EXPECT_EQ(carded.fillBottom, white(0.045));
    EXPECT_EQ(carded.borderTop, white(0.07));
    EXPECT_DOUBLE_EQ(carded.borderWidth, 0.6);
    EXPECT_EQ(carded.glow.alpha(), 0);
    EXPECT_FALSE(carded.hasShadow());

    CanvasGroup glass = plain;
    glass.style = QStringLiteral("glass");
    glass.accent = QStringLiteral("violet");
    const Look glassy = Look::of(glass);
    EXPECT_EQ(glassy.surface, Look::Surface::Glass);
    EXPECT_EQ(glassy.padding, 12);
    EXPECT_EQ(glassy.fillTop, white(0.11));
    EXPECT_EQ(glassy.fillBottom, white(0.035));
    EXPECT_EQ(glassy.borderTop, white(0.32));
    EXPECT_EQ(glassy.borderBottom, white(0.06));
    EXPECT_DOUBLE_EQ(glassy.borderWidth, 0.8);
    // The glow takes the accent's colour, here violet (196, 161, 255), at an opacity of 0.16.
    EXPECT_EQ(glassy.glow, QColor::fromRgbF(196 / 255.0f, 161 / 255.0f, 1, 0.16f));
    // The strength expected of the shadow follows from the two fills above: their mean is (0.11 +
    // 0.035) / 2 = 0.0725, and 0.4 of that is 0.029.
    EXPECT_TRUE(glassy.hasShadow());
    // Black at 40 %, cast by a fill that covers 7.25 % on average.
    EXPECT_NEAR(glassy.shadow.alphaF(), 0.4 * 0.0725, 0.002);
    // rgb() leaves the opacity out and gives an opaque value, so this compares the hue alone.
    EXPECT_EQ(glassy.shadow.rgb(), QColor(Qt::black).rgb());
    // Without an accent (or a title) the glass still glows, in blue.
    glass.accent.reset();
    EXPECT_EQ(Look::of(glass).glow.rgb(), QColor::fromRgb(110, 168, 254).rgb());

    // An unknown style falls back to the plain surface, as an unknown direction falls back to the
    // column.
    CanvasGroup other = plain;
    other.style = QStringLiteral("frosted");
    EXPECT_EQ(Look::of(other).surface, Look::Surface::Plain);
}

TEST(GroupBlockLooks, ChildrenAreBlocksOfTheirOwn) {
    CanvasGroup group = groupWith(QStringLiteral("column"), 2, 2);
    const CanvasBlockValue block(CanvasBlock::group(group));
    EXPECT_EQ(GroupBlockLooks::child(block, 1).block(), group.blocks[1]);
    // The group has positions 0 and 1, so 2 lies past its end. The answer is a text block, and the
    // caller gets a value it can still draw.
    EXPECT_EQ(GroupBlockLooks::child(block, 2).kind(), QStringLiteral("text"));
    // A block that is no group has a look too, one with no children.
    EXPECT_EQ(GroupBlockLooks::look(CanvasBlockValue(Text{})).count, 0);
}

ShellData oneProject() {
    ShellData data;
    ShellProject project;
    project.id = QStringLiteral("p1");
    project.name = QStringLiteral("Atlas");
    data.projects.append(project);
    return data;
}

TEST(GroupBlock, AGroupInsideAGroupDrawsBothLevelsThroughTheDispatcher) {
    CanvasGroup inner = groupWith(QStringLiteral("row"), 2, 2);
    inner.style = QStringLiteral("card");
    inner.title = QStringLiteral("Inner");
    // With the inner group added, the outer one has three children in two columns: the texts fill
    // the first row, and the inner group starts the second with one spacer beside it.
    CanvasGroup outer = groupWith(QStringLiteral("grid"), 2, 2);
    outer.style = QStringLiteral("glass");
    outer.title = QStringLiteral("Outer");
    outer.accent = QStringLiteral("pink");
    outer.blocks.push_back(CanvasBlock::group(inner));
    CanvasGroup empty;
    empty.style = QStringLiteral("card");
    const CanvasShellData data(oneProject());
    // The same expectations hold with the window's static setting off and on; each round builds a
    // window of its own.
    for (const bool isStatic : {false, true}) {
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                              "Column { width: 380; x: 10; y: 10; spacing: 12\n"
                              "  CanvasBlockView { objectName: \"outer\"; width: parent.width }\n"
                              "  CanvasBlockView { objectName: \"empty\"; width: parent.width } }",
                              400, 420, {true, platform::DesktopAppearance::ColorScheme::dark, isStatic, false});
        auto* view = qobject_cast<QQuickItem*>(scene.find("outer"));
        auto* none = qobject_cast<QQuickItem*>(scene.find("empty"));
        ASSERT_TRUE(view && none);
        // Shell data is given to the outer view alone. The children checked below must have got
        // theirs handed down, and the empty group has to draw without any.
        view->setProperty("shellData", QVariant::fromValue(data));
        view->setProperty("block", QVariant::fromValue(CanvasBlockValue(CanvasBlock::group(outer))));
        none->setProperty("block", QVariant::fromValue(CanvasBlockValue(CanvasBlock::group(empty))));
        // Outer: two texts in a row of the grid, then the inner group with a
        // spacer beside it; inner: two texts in one row.
        ASSERT_TRUE(
            testsupport::runUntil([&] { return canvasscene::all(view, QStringLiteral("groupChild")).size() == 5; }));
        // The right number of children does not mean that their layout is finished, so pending
        // events run before sizes are read.
        testsupport::drainEvents();
        EXPECT_EQ(view->property("view").toString(), QStringLiteral("GroupBlock"));
        const QList<QQuickItem*> children = canvasscene::all(view, QStringLiteral("groupChild"));
        int groups = 0;
        for (QQuickItem* child : children) {
            // The five children come from both levels, so this also covers the two texts that got
            // the data by way of the inner group.
            EXPECT_TRUE(child->property("shellData").value<CanvasShellData>() == data);
            groups += child->property("view").toString() == QStringLiteral("GroupBlock") ? 1 : 0;
        }
        EXPECT_EQ(groups, 1) << "the inner group is drawn by the dispatcher as a group";
        const QList<QQuickItem*> spacers = canvasscene::all(view, QStringLiteral("groupSpacer"));
        ASSERT_EQ(spacers.size(), 1);
        // The outer glass pads by 12: its two cells share 356 points.
        EXPECT_DOUBLE_EQ(spacers[0]->width(), (356 - 12) / 2.0);
        // The inner width is 380 - 2 * 12 = 356; without the gap of 12, 344 is left for two cells,
        // so 172 each. A spacer is as wide as a real cell, which keeps a lone child from
        // stretching over the row.
        EXPECT_DOUBLE_EQ(children[0]->width(), spacers[0]->width());
        // Each level has its own title line with the accent bar where one
        // is named.
        const QList<QQuickItem*> bars = canvasscene::all(view, QStringLiteral("groupAccentBar"));
        // Both groups have a bar item whether it shows or not. The outer one names pink; the inner
        // one has a title but no accent, so its bar exists and stays hidden.
        ASSERT_EQ(bars.size(), 2);
        EXPECT_TRUE(bars[0]->isVisible());
        EXPECT_FALSE(bars[1]->isVisible());
        // No children: only the padding of the card, and no title line.
        EXPECT_EQ(none->implicitHeight(), 24);
        EXPECT_FALSE(canvasscene::find(none, QStringLiteral("groupTitle"))->isVisible());
        const QImage picture = scene.grab();
        EXPECT_FALSE(picture.isNull());
    }
}

TEST(GroupBlock, APlainGroupLinesItsChildrenUpWithItsEdges) {
    CanvasGroup plain = groupWith(QStringLiteral("column"), 2, 2);
    // This title is present but empty, which is not the same as an absent one. Together with the
    // accent below it checks that neither a title line nor a bar takes up room.
    plain.title = QString();
    plain.accent = QStringLiteral("green");
    OffscreenWindow scene("CanvasBlockView { objectName: \"plain\"; width: 300 }", 320, 200, {});
    auto* view = qobject_cast<QQuickItem*>(scene.find("plain"));
    ASSERT_TRUE(view);
    view->setProperty("block", QVariant::fromValue(CanvasBlockValue(CanvasBlock::group(plain))));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return canvasscene::all(view, QStringLiteral("groupChild")).size() == 2; }));
    testsupport::drainEvents();
    const QList<QQuickItem*> children = canvasscene::all(view, QStringLiteral("groupChild"));
    // A plain group has no padding, so its children start at the group's own left edge and take
    // its full 300.
    EXPECT_EQ(children[0]->mapToItem(view, QPointF()).x(), 0);
    EXPECT_EQ(children[0]->width(), 300);
    // An empty title shows no title line, so the first child is at the top.
    EXPECT_EQ(children[0]->mapToItem(view, QPointF()).y(), 0);
    // Children in a column are 12 apart, measured from the real height of the first one.
    EXPECT_DOUBLE_EQ(children[1]->mapToItem(view, QPointF()).y(), children[0]->height() + 12);
    // The surface item is there for a plain group as well, but hidden.
    EXPECT_FALSE(canvasscene::find(view, QStringLiteral("groupSurface"))->isVisible());
}

}  // namespace
