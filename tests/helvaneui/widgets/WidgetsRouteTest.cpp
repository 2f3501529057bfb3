// The Widgets page: the tab shown and the one selected, the split of a
// tab's widget blocks from its other blocks, the content started afresh for
// another tab or revision, the scope of a tab's widgets, both requests for
// a tab, and the page drawn with no tab and with two, dark and light.

#include "ColourContrast.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/canvas/HeightPreference.h"
#include "HelvaneUI/canvas/WidgetScope.h"
#include "HelvaneUI/widgets/WidgetBoardLooks.h"
#include "HelvaneUI/widgets/WidgetBoardModel.h"
#include "HelvaneUI/widgets/WidgetsRouteLooks.h"
#include "HelvaneUI/widgets/WidgetsRouteModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;
using namespace canvasblocks;

// The canvas is given a title, a layout and a key on purpose: the split of a tab's blocks has to
// drop the first two and keep the last, which could not be seen if they were empty.
CanvasView canvasOf(const QString& id, qint64 rev, std::vector<CanvasBlock> blocks) {
    return CanvasView(id, u"Canvas of "_s + id, std::move(blocks), QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC),
                      u"split"_s, {}, id + u"-key"_s, rev);
}

WidgetTab tabOf(const QString& id, qint64 rev, std::vector<CanvasBlock> blocks, const QString& symbol = {}) {
    return WidgetTab{id, id.toUpper(), symbol, canvasOf(id, rev, std::move(blocks))};
}

// Each case starts with no arrangement stored for its tabs.
struct StoredBoards {
    // Clearing at both ends means a case neither reads an arrangement left behind nor leaves one,
    // also when a failed ASSERT returns from it early.
    StoredBoards() { clear(); }
    ~StoredBoards() { clear(); }
    static void clear() {
        // A case that changes the board of a tab with another id needs that id here, or the change
        // would stay in the store for later cases.
        for (const QString& tab : {u"music"_s, u"work"_s, u"home"_s}) {
            platform::Defaults::standard().remove(BoardLayout::keyOf(tab));
        }
    }
};

QQuickItem* pagePart(QObject* under, const QString& name) {
    // findChild follows QObject parents and gives null when nothing has the name. Pills, tiles and
    // other repeated items are looked up with drawnItemsNamed instead, as they hang in the visual
    // tree.
    return under->findChild<QQuickItem*>(name);
}

void pressItem(OffscreenWindow& scene, QQuickItem* item) {
    // A frame lays the scene out first.
    scene.grab();
    QQuickWindow* window = scene.window();
    // The press goes to the window, so the item's centre is turned into scene coordinates; the
    // item's own coordinates would hit whatever lies near the window's corner.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    // What the press sets off is handled before returning, so a caller can check the result on its
    // next line.
    testsupport::drainEvents();
}

}  // namespace

// The shown tab depends on the list and the selection together: no tabs give none even with a
// selection, and a selection that matches no id falls back to the first. Ids are compared exactly,
// so Work does not find work.
TEST(WidgetsRoute, TheTabShownIsTheSelectedOneElseTheFirst) {
    const QList<WidgetTab> tabs{tabOf(u"music"_s, 1, {}), tabOf(u"work"_s, 1, {})};
    const struct {
        QList<WidgetTab> tabs;
        std::optional<QString> selected;
        std::optional<QString> shown;
    } cases[] = {
        {{}, std::nullopt, std::nullopt}, {{}, u"music"_s, std::nullopt}, {tabs, std::nullopt, u"music"_s},
        {tabs, u"work"_s, u"work"_s},     {tabs, u"gone"_s, u"music"_s},  {tabs, u"Work"_s, u"music"_s},
    };
    for (const auto& each : cases) {
        const std::optional<WidgetTab> current = WidgetsRouteModel::currentOf(each.tabs, each.selected);
        // Ids are compared rather than tabs, with nullopt standing for no tab, so the empty cases
        // go through the same line as the others.
        EXPECT_EQ(current ? std::optional(current->id) : std::nullopt, each.shown)
            << each.selected.value_or(u"(none)"_s).toStdString();
    }
}

TEST(WidgetsRoute, WidgetBlocksGoOnTheBoardAndTheOthersInACanvasOfTheirOwn) {
    // Widgets and other blocks alternate here, so the checks below also show that each group keeps
    // its own order after the split.
    const CanvasView view = canvasOf(u"music"_s, 3,
                                     {Text{u"Tonight"_s}, Widget{u"clock"_s},
                                      Chart{u"bar"_s, std::nullopt, {CanvasPoint{u"Mon"_s, 2}}}, Widget{u"notes"_s}});
    EXPECT_EQ(WidgetsRouteModel::widgetNamesOf(view), (QStringList{u"clock"_s, u"notes"_s}));
    const CanvasView others = WidgetsRouteModel::otherBlocksOf(view);
    ASSERT_EQ(others.blocks().size(), 2u);
    EXPECT_EQ(others.blocks()[0].kind(), u"text");
    EXPECT_EQ(others.blocks()[1].kind(), u"chart");
    // Id, key, revision and date carry over from the whole canvas, so the remaining blocks still
    // count as the same canvas at the same revision.
    EXPECT_EQ(others.id(), view.id());
    EXPECT_EQ(others.key(), view.key());
    EXPECT_EQ(others.rev(), 3);
    EXPECT_EQ(others.created(), view.created());
    // The title and layout are dropped although the source canvas has both: it was made with a
    // title from its id and with the layout split.
    EXPECT_EQ(others.title(), std::nullopt);
    EXPECT_EQ(others.layout(), std::nullopt);
    // Placements hold one entry per remaining block. With two blocks left there are two empty
    // entries, not an empty list and not four.
    EXPECT_EQ(others.placements(), (std::vector<std::optional<QString>>{std::nullopt, std::nullopt}));
    // The key is the tab's id followed directly by the canvas's revision. It changes with either
    // of them, which is what starts the page's content afresh.
    EXPECT_EQ(WidgetsRouteModel::contentKeyOf(WidgetTab{u"music"_s, u"Music"_s, {}, view}), u"music3");
    EXPECT_EQ(WidgetsRouteModel::pillSymbol({}), u"square.grid.2x2");
    EXPECT_EQ(WidgetsRouteModel::pillSymbol(u"music.note"_s), u"music.note");
    EXPECT_EQ(WidgetsRouteModel::pillSymbol(u"no.such.symbol"_s), u"square.grid.2x2")
        << "a symbol this computer cannot draw shows the grid";
}

TEST(WidgetsRoute, APressedPillSelectsItsTabAndTheRequestsStartASentence) {
    WidgetsRouteModel route;
    QStringList asked;
    // The requests are collected instead of being sent anywhere, so their exact texts and their
    // order can be compared at the end.
    route.setAsk([&asked](const QString& text) { asked.append(text); });
    route.setTabs({tabOf(u"music"_s, 1, {Widget{u"clock"_s}}), tabOf(u"work"_s, 4, {Text{u"Plan"_s}})});
    route.setSelected(u"gone"_s);
    ASSERT_EQ(route.pills().size(), 2);
    EXPECT_TRUE(route.pills()[0].toMap().value(u"current"_s).toBool()) << "a selection of no tab shows the first";
    EXPECT_EQ(route.selected(), u"gone"_s) << "and keeps its value";
    QSignalSpy selected(&route, &WidgetsRouteModel::selectedChanged);
    // Music is already the tab shown, standing in for the lost selection. Choosing it still
    // changes the stored selection from gone to music, so the signal is expected once.
    route.choose(u"music"_s);
    EXPECT_EQ(route.selected(), u"music"_s);
    EXPECT_EQ(selected.count(), 1);

    // This spy starts after the choice of music, so its counts below are for the move to work and
    // for what follows it.
    QSignalSpy content(&route, &WidgetsRouteModel::contentChanged);
    route.choose(u"work"_s);
    EXPECT_EQ(route.contentKey(), u"work4");
    EXPECT_FALSE(route.pills()[0].toMap().value(u"current"_s).toBool());
    EXPECT_TRUE(route.pills()[1].toMap().value(u"current"_s).toBool());
    // Work holds a single text block at this point, so its board has no names while its other
    // blocks are there.
    EXPECT_EQ(route.widgetNames(), QStringList());
    EXPECT_TRUE(route.hasOtherBlocks());
    EXPECT_EQ(content.count(), 1);
    // A new title is no new content; a new revision is.
    QSignalSpy pills(&route, &WidgetsRouteModel::pillsChanged);
    // Id and revision stay as they were, so the content key is still work4. The pills have a title
    // to redraw, but the board and blocks are left alone.
    WidgetTab renamed = tabOf(u"work"_s, 4, {Text{u"Plan"_s}});
    renamed.title = u"Desk"_s;
    route.setTabs({tabOf(u"music"_s, 1, {Widget{u"clock"_s}}), renamed});
    EXPECT_EQ(pills.count(), 1);
    EXPECT_EQ(content.count(), 1);
    // The revision goes from 4 to 5 and the text block gives way to a timer. The content signal
    // comes once more and the names are read from the new canvas.
    route.setTabs({tabOf(u"music"_s, 1, {Widget{u"clock"_s}}), tabOf(u"work"_s, 5, {Widget{u"timer"_s}})});
    EXPECT_EQ(content.count(), 2);
    EXPECT_EQ(route.widgetNames(), QStringList{u"timer"_s});
    // The selected tab gone, the first is shown while the selection stays.
    route.setTabs({tabOf(u"music"_s, 1, {Widget{u"clock"_s}})});
    EXPECT_EQ(route.currentId(), u"music");
    EXPECT_EQ(route.selected(), u"work"_s);
    // With the list empty there is nothing to fall back on: no current tab and no pills, though
    // the selection keeps its value, as is checked after the requests.
    route.setTabs({});
    EXPECT_FALSE(route.hasCurrent());
    EXPECT_TRUE(route.pills().isEmpty());

    route.askNewTab();
    route.askForTab();
    EXPECT_EQ(asked, (QStringList{u"Build me a new tab on the Widgets page: "_s,
                                  u"Build me a tab on the Widgets page with "_s}));
    // The length takes in the space at the end of each text. It keeps what the user types next
    // apart from the prepared words.
    EXPECT_EQ(asked[0].size(), 40);
    EXPECT_EQ(asked[1].size(), 40);
    EXPECT_EQ(route.selected(), u"work"_s) << "a request changes no selection";

    EXPECT_EQ(WidgetsRouteModel::newTabText(), u"New tab");
    EXPECT_EQ(WidgetsRouteModel::askForTabText(), u"Ask for a tab");
    EXPECT_EQ(WidgetsRouteModel::emptyTitle(), u"Your own tabs live here");
    EXPECT_EQ(WidgetsRouteModel::emptyHint(), u"Ask your AI for one \u2014 \"Make me a tab with my music, today and my "
                                              u"shelf\" \u2014 and change it any time by asking.");

    // No ask function is set on this model, so both calls must simply return; the case passes by
    // getting to its end.
    WidgetsRouteModel unheard;
    unheard.askNewTab();
    unheard.askForTab();
}

TEST(WidgetsRoute, EachTabShowsItsWidgetsOnABoardAboveItsOtherBlocks) {
    testsupport::FakeClock clock;
    const StoredBoards stored;
    OffscreenWindow scene("HeightKeys { id: keys; objectName: \"keys\" }\n"
                          "WidgetsRoute { objectName: \"route\"; anchors.fill: parent; heightKeys: keys }",
                          640, 600, {});
    auto* route = scene.find("route")->property("model").value<WidgetsRouteModel*>();
    QObject* page = scene.find("route");
    // The canvas height is read through the HeightKeys object handed to the page, the same one the
    // board reports to.
    HeightPreference* canvasHeight = qobject_cast<HeightKeys*>(scene.find("keys"))->canvas();
    // A loader that is missing or hidden, or has loaded nothing, counts as no board. The lambda
    // looks it up on each call, because a change of tab can replace the item.
    const auto board = [&]() -> QQuickItem* {
        auto* loader = pagePart(page, u"tabBoard"_s);
        return loader && loader->isVisible() ? loader->property("item").value<QQuickItem*>() : nullptr;
    };
    const auto blocks = [&]() -> QQuickItem* {
        auto* loader = pagePart(page, u"tabBlocks"_s);
        return loader && loader->isVisible() ? loader->property("item").value<QQuickItem*>() : nullptr;
    };
    // The four tabs cover the mixes: widgets with text, widgets alone, text alone and nothing.
    // Nothing is selected, so music, the first, is the one shown.
    route->setTabs({tabOf(u"music"_s, 3, {Text{u"Tonight"_s}, Widget{u"clock"_s}, Widget{u"notes"_s}}),
                    tabOf(u"work"_s, 1, {Widget{u"clock"_s}, Widget{u"notes"_s}}),
                    tabOf(u"home"_s, 1, {Text{u"Only text"_s}}), tabOf(u"empty"_s, 1, {})});
    testsupport::drainEvents();
    scene.grab();
    ASSERT_TRUE(board() && blocks());
    EXPECT_EQ(board()->property("widgets").toStringList(), (QStringList{u"clock"_s, u"notes"_s}));
    EXPECT_EQ(board()->property("tabId").toString(), u"music");
    // The blocks reveal themselves on the shared clock, below the board.
    clock.advance(std::chrono::seconds(2));
    // Each try grabs a frame, because places are worked out when a frame is prepared. The
    // comparison is exact, so it holds once the board's height and the blocks' place have both
    // settled.
    EXPECT_TRUE(testsupport::runUntil([&] {
        scene.grab();
        return blocks()->parentItem()->y() == board()->height() + WidgetsRouteLooks::contentSpacing();
    })) << "the other blocks stand below the board: "
        << blocks()->parentItem()->y() << " " << board()->height();
    EXPECT_EQ(canvasHeight->value(), board()->height()) << "the board reports its height under the canvas key";
    EXPECT_GT(canvasHeight->value(), 120);
    // Music has three blocks and two are widgets, so one is left for the canvas below the board.
    EXPECT_EQ(blocks()->property("view").value<CanvasViewValue>().count(), 1);
    EXPECT_FALSE(blocks()->property("showTitle").toBool());

    // The widgets inside the content keep their values in the tab's scope.
    auto* tile = drawnItemsNamed(board(), u"boardTile:0-clock"_s).value(0);
    ASSERT_TRUE(tile);
    // The scope is read from a tile deep inside the content, which shows that it reaches the
    // widgets and is not merely set on the page.
    EXPECT_EQ(WidgetScope::scopeOf(tile), u"music");

    // Two tabs with the same widgets keep their arrangements apart.
    auto* musicBoard = board()->property("model").value<WidgetBoardModel*>();
    // The span is set while music is shown. Work has a tile with the same id, 1-notes, so a layout
    // stored by tile id alone would leak across.
    musicBoard->setSpan(u"1-notes"_s, 3);
    route->choose(u"work"_s);
    testsupport::drainEvents();
    ASSERT_TRUE(board());
    EXPECT_EQ(blocks(), nullptr) << "a tab of widgets alone shows only the board";
    // The model is taken again after the switch, since the board now belongs to another tab. Its
    // layout must hold no size for the tile widened under music.
    auto* workBoard = board()->property("model").value<WidgetBoardModel*>();
    EXPECT_FALSE(workBoard->layout().sizes.contains(u"1-notes"_s));
    EXPECT_EQ(WidgetScope::scopeOf(drawnItemsNamed(board(), u"boardTile:0-clock"_s).value(0)), u"work");

    // A new revision of the tab shown starts it afresh, out of Arrange mode.
    workBoard->toggleArranging();
    // Work's revision alone changes, from 1 to 2, which moves its key from work1 to work2. Its
    // widgets are the same, so the fresh board can come from nothing but the revision.
    route->setTabs({tabOf(u"music"_s, 3, {Text{u"Tonight"_s}, Widget{u"clock"_s}, Widget{u"notes"_s}}),
                    tabOf(u"work"_s, 2, {Widget{u"clock"_s}, Widget{u"notes"_s}})});
    testsupport::drainEvents();
    ASSERT_TRUE(board());
    // The model is read from the current board rather than through workBoard, which belongs to the
    // board shown before the revision changed.
    EXPECT_FALSE(board()->property("model").value<WidgetBoardModel*>()->arranging());
    EXPECT_EQ(route->contentKey(), u"work2");

    // The selected work is no longer in the list, so the page falls back to home, the first tab
    // here, which has text but no widgets.
    route->setTabs({tabOf(u"home"_s, 1, {Text{u"Only text"_s}}), tabOf(u"empty"_s, 1, {})});
    testsupport::drainEvents();
    EXPECT_EQ(board(), nullptr) << "a tab without widgets shows no board";
    // The height must go back to zero when the board goes; the last board's height would otherwise
    // still be counted for a page without one.
    EXPECT_EQ(canvasHeight->value(), 0) << "and no board reports a height";
    EXPECT_NE(blocks(), nullptr);
    route->choose(u"empty"_s);
    testsupport::drainEvents();
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(blocks(), nullptr) << "an empty canvas shows an empty scroll area";
    // The scroll area itself stays, so an empty tab is told apart from the page with no tabs.
    EXPECT_NE(pagePart(page, u"tabScroll"_s), nullptr);
}

TEST(WidgetsRoute, ThePillsAndButtonsActWhenPressed) {
    testsupport::FakeClock clock;
    OffscreenWindow scene("WidgetsRoute { objectName: \"route\"; anchors.fill: parent }", 640, 480, {});
    QObject* page = scene.find("route");
    auto* route = page->property("model").value<WidgetsRouteModel*>();
    QStringList asked;
    route->setAsk([&asked](const QString& text) { asked.append(text); });
    testsupport::drainEvents();
    scene.grab();

    // No tab: the strip holds the New tab button alone at its trailing end,
    // the empty page below it.
    auto* newTab = pagePart(page, u"newTab"_s);
    ASSERT_TRUE(newTab);
    // The button's right edge is mapped to the scene and compared with the window's width of 640,
    // within half a pixel for rounding.
    EXPECT_NEAR(newTab->mapToScene(QPointF(newTab->width(), 0)).x(), 640, 0.5);
    EXPECT_TRUE(pagePart(page, u"emptyTabs"_s));
    auto* askForTab = pagePart(page, u"askForTab"_s);
    ASSERT_TRUE(askForTab);
    // The buttons are pressed in this order so that the list below also shows which button sends
    // which text; the two requests differ.
    pressItem(scene, askForTab);
    pressItem(scene, newTab);
    EXPECT_EQ(asked, (QStringList{u"Build me a tab on the Widgets page with "_s,
                                  u"Build me a new tab on the Widgets page: "_s}));

    route->setTabs(
        {tabOf(u"music"_s, 1, {Widget{u"clock"_s}}, u"music.note"_s), tabOf(u"work"_s, 1, {Widget{u"timer"_s}})});
    // Selecting an id that no tab has lets the checks below see how the pills are drawn when the
    // first tab stands in.
    route->setSelected(u"gone"_s);
    testsupport::drainEvents();
    EXPECT_EQ(pagePart(page, u"emptyTabs"_s), nullptr);
    // The pill is looked up again on every call, so the colours read after a press come from the
    // pill as it is then.
    const auto pill = [&](const QString& id) { return drawnItemsNamed(page, u"tabPill:"_s + id).value(0); };
    ASSERT_TRUE(pill(u"music"_s) && pill(u"work"_s));
    // Work was made without a symbol and shows the grid, while music shows its own.
    EXPECT_EQ(pagePart(pill(u"work"_s), u"tabPillSymbol"_s)->property("name").toString(), u"square.grid.2x2");
    EXPECT_EQ(pagePart(pill(u"music"_s), u"tabPillSymbol"_s)->property("name").toString(), u"music.note");
    const auto capsule = [&](const QString& id) {
        return pagePart(pill(id), u"tabPillCapsule"_s)->property("color").value<QColor>();
    };
    EXPECT_EQ(capsule(u"music"_s), WidgetsRouteLooks::currentFill(Palette::dark()))
        << "the first tab stands for a lost selection";
    EXPECT_EQ(capsule(u"work"_s), WidgetsRouteLooks::otherFill(Palette::dark()));
    // One press moves the lit capsule as well as the selection. The fill and label colours are
    // read from the items, not from the model, so the binding between them is covered too.
    pressItem(scene, pill(u"work"_s));
    EXPECT_EQ(route->selected(), u"work"_s);
    EXPECT_EQ(capsule(u"work"_s), WidgetsRouteLooks::currentFill(Palette::dark()));
    EXPECT_EQ(pagePart(pill(u"work"_s), u"tabPillTitle"_s)->property("color").value<QColor>(),
              WidgetsRouteLooks::currentLabel(Palette::dark()));
    pressItem(scene, pill(u"music"_s));
    EXPECT_EQ(route->selected(), u"music"_s);
    // The two requests are those from the empty page; pressing the pills must not add to them.
    EXPECT_EQ(asked.size(), 2) << "a pill asks nothing";
}

namespace {

// One scheme with live or static drawing, named for the test's suffix and for the picture files.
struct PageLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryPage : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(EveryPage, DrawsWithNoTabAndWithTwo) {
    testsupport::FakeClock clock;
    const StoredBoards stored;
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    const QString look = QString::fromLatin1(GetParam().name);
    // Each pass builds the page anew with no tabs, so Arrange mode has to be switched on again
    // through the new board's model.
    for (const bool arranging : {false, true}) {
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                              "WidgetsRoute { objectName: \"route\"; x: 10; y: 10; width: 620; height: 580 }",
                              640, 600, {true, GetParam().scheme, GetParam().isStatic, true});
        QObject* page = scene.find("route");
        auto* route = page->property("model").value<WidgetsRouteModel*>();
        testsupport::drainEvents();
        // The empty page has no board to arrange and would look the same in both passes, so it is
        // saved and measured in the first one alone.
        if (!arranging) {
            EXPECT_TRUE(scene.grab().save(
                testsupport::artefactPath(u"helvaneui-widgets"_s, u"widgets-page-empty-%1-%2"_s.arg(look, renderer))));
            // The hint wraps instead of growing past its limit, although the page is 620 wide.
            EXPECT_TRUE(pagePart(page, u"emptyHint"_s)->width() <= WidgetsRouteLooks::emptyHintWidth());
        }
        route->setTabs(
            {tabOf(u"music"_s, 1,
                   {Widget{u"clock"_s}, Widget{u"timer"_s}, Text{u"An evening of **music**"_s}, Widget{u"notes"_s}},
                   u"music.note"_s),
             tabOf(u"work"_s, 1, {Widget{u"today"_s}})});
        testsupport::drainEvents();
        auto* board = pagePart(page, u"tabBoard"_s)->property("item").value<QQuickItem*>();
        ASSERT_TRUE(board);
        if (arranging) {
            board->property("model").value<WidgetBoardModel*>()->toggleArranging();
        }
        testsupport::drainEvents();
        // The blocks reveal themselves when live.
        ASSERT_TRUE(testsupport::runUntil([&] {
            // The row's opacity reaches 1 when it has fully appeared. A picture saved earlier
            // could catch the text half faded, or not there yet.
            auto* row = drawnItemsNamed(page, u"columnRow"_s).value(0);
            return row && row->opacity() == 1;
        }));
        // Mode, look and renderer are all in the name, so a run with the other renderer keeps its
        // pictures beside these.
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-widgets"_s,
            u"widgets-page-%1-%2-%3"_s.arg(arranging ? u"arranging"_s : u"plain"_s, look, renderer))));
    }
}

// The looks' names become test name suffixes, which GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(Looks, EveryPage,
                         ::testing::Values(PageLook{"darkLive", Scheme::dark, false},
                                           PageLook{"darkStatic", Scheme::dark, true},
                                           PageLook{"lightLive", Scheme::light, false},
                                           PageLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetsWindow, PillsPressedInAWindowChangeTheTabShown) {
    walk::Desktop& desktop = realwindow::desktop();
    const StoredBoards stored;
    WidgetsRouteModel* route = nullptr;
    realwindow::RealView window(
        "WidgetsRoute { objectName: \"route\"; x: 10; y: 10; width: 620; height: 500 }", QSize(640, 520),
        u"Widgets page"_s, [&route](QQuickItem& root) {
            // The tabs are set in the callback that receives the root item, and the model is kept
            // through the captured pointer for the checks after the window is up.
            route = root.findChild<QObject*>(u"route"_s)->property("model").value<WidgetsRouteModel*>();
            route->setTabs(
                {tabOf(u"music"_s, 1, {Widget{u"clock"_s}, Widget{u"timer"_s}, Text{u"Tonight"_s}}, u"music.note"_s),
                 tabOf(u"work"_s, 1, {Widget{u"now_playing"_s}})});
        });
    QObject* page = window.find("route");
    const auto centre = [&](QQuickItem* item) {
        return window.onScreen(item, {item->width() / 2, item->height() / 2});
    };
    const auto board = [&]() -> QQuickItem* {
        auto* loader = pagePart(page, u"tabBoard"_s);
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    };
    QQuickItem* work = nullptr;
    // The pill needs a width to be clicked at its centre, and the board needs a height as a sign
    // that the first tab has been laid out.
    ASSERT_TRUE(testsupport::runUntil([&] {
        work = drawnItemsNamed(page, u"tabPill:work"_s).value(0);
        return work && work->width() > 0 && board() && board()->height() > 0;
    }));
    desktop.click(centre(work));
    ASSERT_TRUE(testsupport::runUntil([&] { return route->selected() == u"work"_s; }));
    // The selection changes in the model first and the board follows, so the board's own tab id is
    // awaited before anything on it is looked up.
    ASSERT_TRUE(testsupport::runUntil([&] { return board() && board()->property("tabId").toString() == u"work"; }));

    // Arranged, then the other tab and back: the board starts outside
    // Arrange mode again.
    QQuickItem* arrange = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        arrange = board()->findChild<QQuickItem*>(u"boardArrange"_s);
        return arrange && arrange->width() > 0;
    }));
    desktop.click(centre(arrange));
    // This model belongs to the board shown now. After the tabs have been switched away and back
    // it is read anew instead of being used again.
    auto* model = board()->property("model").value<WidgetBoardModel*>();
    ASSERT_TRUE(testsupport::runUntil([&] { return model->arranging(); }));
    // The screen shows the size controls, the tile's span lit white.
    QImage arranged;
    ASSERT_TRUE(testsupport::runUntil([&] {
        // Now_playing spans two columns unless told otherwise, so M is the lit size before any
        // size has been pressed.
        QQuickItem* lit = drawnItemsNamed(board(), u"tileSizeM"_s).value(0);
        if (!lit || !lit->isVisible()) {
            return false;
        }
        arranged = window.screen();
        // Beside the letter, on the capsule.
        return QColor(arranged.pixel(window.onScreen(lit, {4, lit->height() / 2}))).lightness() > 200;
    }));
    EXPECT_TRUE(arranged.save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"widgets-window-arranging"_s)));
    // L widens the tile to the whole board, and the tab keeps it.
    QQuickItem* tile = drawnItemsNamed(board(), u"boardTile:0-now_playing"_s).value(0);
    desktop.click(centre(drawnItemsNamed(tile, u"tileSizeL"_s).value(0)));
    // Three columns and two gaps, 3 * 200 + 2 * 10, make 620. The width is awaited because the
    // tile follows the model's change.
    ASSERT_TRUE(testsupport::runUntil([&] { return tile->width() == 620; })) << tile->width();
    // The span is saved as soon as it is pressed, before Arrange mode is left.
    EXPECT_EQ(BoardLayout::load(u"work"_s).sizes.value(u"0-now_playing"_s), 3);
    desktop.click(centre(drawnItemsNamed(page, u"tabPill:music"_s).value(0)));
    // Waiting for music before pressing work again makes sure the page really left the tab;
    // otherwise the old board could still be standing when it is checked.
    ASSERT_TRUE(testsupport::runUntil([&] { return route->selected() == u"music"_s; }));
    desktop.click(centre(drawnItemsNamed(page, u"tabPill:work"_s).value(0)));
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return route->selected() == u"work"_s && board() && board()->property("tabId").toString() == u"work"; }));
    // Arrange mode goes with the old board while the span comes back from the store, so this check
    // and the next show what is kept and what is not.
    EXPECT_FALSE(board()->property("model").value<WidgetBoardModel*>()->arranging());
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* again = drawnItemsNamed(board(), u"boardTile:0-now_playing"_s).value(0);
        return again && again->width() == 620;
    })) << "the tab's arrangement comes back with it";
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"widgets-window"_s)));
}

// The pills show on the page in either scheme, the shown one's label reads
// on it, and what a dark tile holds writes in inks that read on the tile.
TEST(WidgetsRoute, ThePillsAndTheTilesReadOnBothWindows) {
    for (const Palette& palette : {Palette::dark(), Palette::light()}) {
        const QColor ground = palette.surface;
        const QColor current = WidgetsRouteLooks::currentFill(palette);
        // Contrast is a ratio of the lighter to the darker colour, so the same bounds serve a
        // light pill on a dark page and a dark pill on a light one.
        EXPECT_GE(colourcontrast::contrast(current, ground), 3) << "the shown pill stands out";
        EXPECT_GE(colourcontrast::contrast(WidgetsRouteLooks::currentLabel(palette), current), 12);
        // This fill can be translucent, so it is laid over the page's ground first; its own
        // lightness would not be what is seen.
        const QColor other = colourcontrast::over(WidgetsRouteLooks::otherFill(palette), ground);
        // Lightness runs from 0 to 255, and the difference is taken without its sign because the
        // pill may be lighter or darker than the page.
        EXPECT_GE(std::abs(other.lightness() - ground.lightness()), 16) << "another pill shows";
    }
    EXPECT_EQ(WidgetsRouteLooks::currentFill(Palette::dark()), QColor(Qt::white));
    const Palette ink = WidgetBoardLooks::tileInk();
    // The ink is laid over the tile's fill before its contrast is measured, so a translucent ink
    // is judged by the colour it has on the tile.
    const auto onTile = [](const QColor& text) {
        return colourcontrast::contrast(colourcontrast::over(text, WidgetBoardLooks::tileFill()),
                                        WidgetBoardLooks::tileFill());
    };
    // The bounds fall from primary to muted, so the fainter inks may stand back but must still
    // read on the tile.
    EXPECT_GE(onTile(ink.primary), 12);
    EXPECT_GE(onTile(ink.secondary), 4.5);
    EXPECT_GE(onTile(ink.muted), 4);
}

// On a light window the board's tiles stay dark, and the clock on one
// writes its time in light ink that reads there; the notes field, which
// reads its window's palette itself, writes in the tile's inks too.
TEST(WidgetsWindow, ATileReadsOnALightWindow) {
    const StoredBoards stored;
    realwindow::RealView window(
        "Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
        "WidgetsRoute { objectName: \"route\"; x: 10; y: 10; width: 620; height: 500 }",
        QSize(640, 520), u"Widgets page, light"_s,
        [](QQuickItem& root) {
            // The tabs are set on the model in the root item's callback, as in the other window
            // case. Music comes first and nothing is selected, so its clock and notes are what is
            // shown.
            auto* route = root.findChild<QObject*>(u"route"_s)->property("model").value<WidgetsRouteModel*>();
            route->setTabs(
                {tabOf(u"music"_s, 1, {Widget{u"clock"_s}, Widget{u"timer"_s}, Widget{u"notes"_s}}, u"music.note"_s),
                 tabOf(u"work"_s, 1, {Widget{u"today"_s}})});
        },
        Scheme::light);
    QObject* page = window.find("route");
    QQuickItem* time = nullptr;
    QImage shown;
    int brightest = 0;
    // Each try finds the clock again, asks for a new frame and grabs the screen, because the text
    // can be laid out before it is visible there.
    ASSERT_TRUE(testsupport::runUntil([&] {
        time = drawnItemsNamed(page, u"clockTime"_s).value(0);
        if (!time || time->width() == 0) {
            return false;
        }
        window.view()->update();
        shown = window.screen();
        const QRect box(window.onScreen(time, {0, 0}), window.onScreen(time, {time->width(), time->height()}));
        // The value starts from zero on each try, so the failure message gives the brightest pixel
        // of the last picture and not of an earlier one.
        brightest = 0;
        for (int y = box.top(); y < box.bottom(); ++y) {
            for (int x = box.left(); x < box.right(); ++x) {
                // The largest lightness in the box is kept. Dark ink on the dark tile would stay
                // low, so passing 200 of 255 takes light letters.
                brightest = std::max(brightest, shown.pixelColor(x, y).lightness());
            }
        }
        return brightest > 200;
    })) << "the clock's brightest pixel is "
        << brightest;
    QQuickItem* field = nullptr;
    // The assignment inside the condition is meant: it keeps the field for the checks below, and
    // the pointer itself tells whether it has been found.
    ASSERT_TRUE(testsupport::runUntil([&] { return (field = drawnItemsNamed(page, u"notesField"_s).value(0)); }));
    const Palette ink = WidgetBoardLooks::tileInk();
    // The expected colours come from the tile's palette, not the window's. In a light window the
    // two differ, so a field still using the window's palette would be caught here.
    EXPECT_EQ(field->property("textColor").value<QColor>(), ink.primary);
    EXPECT_EQ(field->property("placeholderColor").value<QColor>(), ink.muted);
    // The selection colour sits on the inner input item, which is reached through the field's
    // inputItem property.
    QQuickItem* input = field->property("inputItem").value<QQuickItem*>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("selectionColor").value<QColor>(), ink.connector);
    EXPECT_TRUE(shown.save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"widgets-window-light"_s)));
}
