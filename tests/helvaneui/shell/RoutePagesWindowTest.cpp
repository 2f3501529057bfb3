// The shell's pages with controls in real windows on the test's own X
// server under openbox, drawn by OpenGL with the animations running: real
// clicks on a to-do, on the To-do menu (its item then picked with the
// arrow keys and Return), on a result row's context menu, the pointer on a
// row's trash (its tip the product's own), on "Clear seen", on a
// project's row and on the Activity page's "Desks" each reach the shell
// state or the host once.

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/shell/ActivityRows.h"
#include "HelvaneUI/shell/LiveResultsPage.h"
#include "HelvaneUI/shell/TodoPage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"
#include "RealWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include "Platform/defaults/Defaults.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns the middle of the item's own box into a screen point, so the item must be non-null. For a
// row 380 wide the local x is 190. The point holds only for where the item stands at the call,
// which is why the tests wait for its size and for drawn frames first.
QPoint centreOn(const realwindow::RealView& view, QQuickItem* item) {
    return view.onScreen(item, QPointF(item->width() / 2, item->height() / 2));
}

// Until the window has swapped two more frames, so what the test reads of
// the items is on screen.
void awaitFrames(realwindow::RealView& view) {
    // The count is taken before the first update, so frames swapped earlier don't count: with 7 on
    // record the wait ends at 9. Two are asked for because the first may already have been under
    // way, with older item states, when the wait began.
    const qsizetype drawnFrames = view.frames().size();
    // A failed ASSERT in a helper leaves only the helper. The test that called it goes on, with
    // the failure recorded. Each poll asks for a redraw, since a scene at rest need not swap a
    // frame by itself.
    ASSERT_TRUE(testsupport::runUntil([&] {
        view.view()->update();
        return view.frames().size() >= drawnFrames + 2;
    }));
}

// The To-do page in a window of its own.
const QByteArray todoScene = "Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                             "TodoView { objectName: \"page\"; x: 16; y: 16; width: 380; height: 260\n"
                             "  model: TodoPage { objectName: \"todoPage\" } }\n";

// The Results page in a window of its own, and a result of Atlas for it.
const QByteArray resultsScene = "Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                                "LiveResultsView { objectName: \"page\"; x: 16; y: 16; width: 420; height: 260\n"
                                "  model: LiveResultsPage { objectName: \"resultsPage\" } }\n";

// Results from here differ only in id, title and unread, so whatever the page does differently
// with two of them comes from those fields. A result with unread false is what "Clear seen" takes
// away.
LiveResult pageResult(const QString& id, const QString& title, bool unread) {
    LiveResult result;
    result.id = id;
    result.title = title;
    result.projectName = u"Atlas"_s;
    result.summary = u"Up 4 %"_s;
    // A fixed UTC time keeps the result independent of the clock and time zone of the machine.
    result.createdAt = QDateTime(QDate(2026, 12, 20), QTime(9, 30), Qt::UTC);
    result.unread = unread;
    return result;
}

}  // namespace

// Follows one click from the pointer through the row to the state, and counts how often the state
// asks to be saved.
TEST(RoutePagesWindow, AClickOnAToDoTicksItOnce) {
    // Declared before the view because the page is given a pointer to it: locals go in reverse
    // order, so the view and its page are gone before the state is.
    ShellState state{ShellLayout{}, {pageTodo(u"a"_s, u"Book the flights"_s), pageTodo(u"b"_s, u"Pay rent"_s)}, {}};
    int persisted = 0;
    state.persist = [&](ShellState&) { ++persisted; };
    realwindow::RealView view(todoScene, QSize(412, 300), u"To-do"_s);
    // findChild gives null when either the object name or the type does not match, so the
    // assertion has to come before the first use of the page.
    auto* page = view.view()->rootObject()->findChild<TodoPage*>(u"todoPage"_s);
    ASSERT_TRUE(page);
    page->setState(&state);
    QList<QQuickItem*> rows;
    // Two rows alone are not enough. A row reaches 380, the view's width, only once it is laid
    // out, and a click point worked out earlier would miss it. The list is filled anew on each
    // poll, so the pointers kept are those of the last look.
    ASSERT_TRUE(testsupport::runUntil([&] {
        rows = drawnItemsNamed(view.find("page"), u"todoRow"_s);
        return rows.size() == 2 && rows.at(1)->width() == 380;
    }));
    awaitFrames(view);
    // The second row is clicked rather than the first, so a page that ticked the wrong to-do would
    // show up: "b" must be done while "a" stays captured.
    realwindow::desktop().click(centreOn(view, rows.at(1)));
    ASSERT_TRUE(testsupport::runUntil([&] { return state.todos().at(1).state == QuickTask::State::done; }));
    // The state may read done before everything the click queued has run. Draining first lets a
    // second save arrive and be counted.
    testsupport::drainEvents();
    EXPECT_EQ(persisted, 1);
    EXPECT_EQ(state.todos().at(0).state, QuickTask::State::captured);
    ASSERT_TRUE(testsupport::runUntil([&] { return drawnItemsNamed(view.find("page"), u"todoRow"_s).size() == 1; }))
        << "the ticked to-do moves into the folded group";
    awaitFrames(view);
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"todo-window"_s)));
}

// Opens the menu with the pointer, then drives it by keys alone, which also shows that the opened
// menu holds the keyboard focus.
TEST(RoutePagesWindow, TheToDoMenuOpensOnAClickAndPicksFromTheKeyboard) {
    ShellState state{ShellLayout{}, {pageTodo(u"a"_s, u"Book the flights"_s)}, {}};
    realwindow::RealView view(todoScene, QSize(412, 300), u"To-do"_s);
    auto* page = view.view()->rootObject()->findChild<TodoPage*>(u"todoPage"_s);
    ASSERT_TRUE(page);
    page->setState(&state);
    ShellProject atlas;
    atlas.id = u"p1"_s;
    atlas.name = u"Atlas"_s;
    ShellProject beacon;
    beacon.id = u"p2"_s;
    beacon.name = u"Beacon"_s;
    // The menu offers one entry for each project after the personal list, so these two make three
    // entries, with Beacon at index 2.
    page->setProjects({atlas, beacon});
    QQuickItem* button = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        // value(0) gives null for an empty list where at(0) would stop the program, so the poll
        // can start before the button exists.
        button = drawnItemsNamed(view.find("page"), u"todoMenuButton"_s).value(0);
        return button && button->isVisible() && button->width() > 0;
    }));
    awaitFrames(view);
    realwindow::desktop().click(centreOn(view, button));
    // Looked up as a plain QObject and read through property names, so the test needs no C++ type
    // for the menu.
    QObject* menu = view.view()->rootObject()->findChild<QObject*>(u"todoMenu"_s);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
    // Checked apart from "opened", so that the keys and the saved picture come with the menu fully
    // faded in.
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opacity").toDouble() == 1; }));
    EXPECT_FALSE(button->findChild<QQuickItem*>(u"focusRing"_s)->isVisible()) << "a click draws no ring";

    // "Personal list", then "Add to Atlas", then "Add to Beacon".
    for (int step = 0; step < 3; ++step) {
        realwindow::desktop().key(u"Down"_s);
        ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("currentIndex").toInt() == step; }));
    }
    awaitFrames(view);
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"todo-menu-window"_s)));
    realwindow::desktop().key(u"Return"_s);
    // The hint names the project picked, so it proves that Return took the entry at index 2 and
    // not merely that the menu closed.
    ASSERT_TRUE(testsupport::runUntil([&] { return page->hint() == u"Adding to Beacon"_s; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); }));
}

// Two ways of removing run in one window, and the list of ids shows which results each asked the
// host to remove, in order.
TEST(RoutePagesWindow, ARowsMenuAndClearSeenCallTheHostOnce) {
    QStringList removed;
    ShellHost host;
    ShellActions actions;
    // The callback only notes the id, and the results are not set again afterwards. The test
    // therefore checks what the host is asked to do, not how the list shrinks.
    actions.removeResult = [&](const QString& id) { removed << id; };
    host.setActions(actions);
    ShellState state{ShellLayout{}, {}, {}};
    const LiveResult read = pageResult(u"seen"_s, u"Weekly numbers"_s, false);
    const LiveResult fresh = pageResult(u"fresh"_s, u"Launch checklist"_s, true);
    realwindow::RealView view(resultsScene, QSize(452, 300), u"Results"_s);
    auto* page = view.view()->rootObject()->findChild<LiveResultsPage*>(u"resultsPage"_s);
    ASSERT_TRUE(page);
    page->setState(&state);
    page->setHost(&host);
    // The unread result comes first, so row 0 is "fresh" and row 1 is "seen".
    page->setResults({fresh, read});
    QList<QQuickItem*> rows;
    ASSERT_TRUE(testsupport::runUntil([&] {
        rows = drawnItemsNamed(view.find("page"), u"resultRow"_s);
        return rows.size() == 2 && rows.at(1)->width() == 420;
    }));
    awaitFrames(view);

    realwindow::desktop().rightClick(centreOn(view, rows.at(0)));
    // Searched under the clicked row and not under the root, so the menu of another row cannot be
    // taken for this one.
    QObject* menu = rows.at(0)->findChild<QObject*>(u"resultRowMenu"_s);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opacity").toDouble() == 1; }));
    awaitFrames(view);
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"live-results-menu-window"_s)));
    auto* remove = menu->findChild<QQuickItem*>(u"resultRowRemove"_s);
    ASSERT_TRUE(remove);
    realwindow::desktop().click(centreOn(view, remove));
    ASSERT_TRUE(testsupport::runUntil([&] { return removed.size() == 1; }));
    EXPECT_EQ(removed, QStringList{u"fresh"_s});
    // Neither the right click nor the click on the menu's entry may also count as a plain click on
    // the row beneath.
    EXPECT_EQ(state.openResult(), std::nullopt) << "the menu opens no result";

    // While the menu still shows, a click outside it could be taken as one that closes it, and
    // "Clear seen" would never get the press.
    ASSERT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); }));
    auto* clearSeen = drawnItemsNamed(view.find("page"), u"clearSeen"_s).value(0);
    ASSERT_TRUE(clearSeen);
    realwindow::desktop().click(centreOn(view, clearSeen));
    ASSERT_TRUE(testsupport::runUntil([&] { return removed.size() == 2; }));
    testsupport::drainEvents();
    // Only the read result is added. Had "Clear seen" asked for the unread one as well, "fresh"
    // would stand here twice.
    EXPECT_EQ(removed, (QStringList{u"fresh"_s, u"seen"_s}));
}

TEST(RoutePagesWindow, ThePointerOnARowsTrashShowsTheProductsTip) {
    ShellHost host;
    ShellActions actions;
    // removeResult is absent in a default record. An empty callback makes it present without any
    // effect, and this test never presses the trash.
    actions.removeResult = [](const QString&) {};
    host.setActions(actions);
    ShellState state{ShellLayout{}, {}, {}};
    const LiveResult result = pageResult(u"fresh"_s, u"Launch checklist"_s, true);
    realwindow::RealView view(resultsScene, QSize(452, 300), u"Results"_s);
    auto* page = view.view()->rootObject()->findChild<LiveResultsPage*>(u"resultsPage"_s);
    ASSERT_TRUE(page);
    page->setState(&state);
    page->setHost(&host);
    page->setResults({result});
    QQuickItem* row = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        row = drawnItemsNamed(view.find("page"), u"resultRow"_s).value(0);
        return row && row->width() == 420;
    }));
    awaitFrames(view);
    // The pointer goes to the row first, and the trash is looked for only then. Until it appears
    // the lookup may give null or an item without width, and the poll accepts neither.
    realwindow::desktop().moveTo(centreOn(view, row));
    QQuickItem* trash = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        trash = drawnItemsNamed(row, u"resultTrash"_s).value(0);
        return trash && trash->isVisible() && trash->width() > 0;
    }));
    // Lets the trash be drawn in its place before its middle is worked out for the next move.
    awaitFrames(view);
    realwindow::desktop().moveTo(centreOn(view, trash));
    // The tip drawn in the window's overlay, once it came in after its delay.
    QQuickItem* text = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        // Searched from the window's content item, because a tip in the overlay is no descendant
        // of the page.
        text = drawnItemsNamed(view.view()->contentItem(), u"appToolTipText"_s).value(0);
        return text && text->isVisible() && realwindow::fullyShown(text);
    })) << "the product's own tip comes";
    // Compared with the page's own text table, so a change of wording needs no change here. The
    // font family on the next line tells the product's tip from one drawn with another font.
    EXPECT_EQ(text->property("text").toString(), page->texts().value(u"remove"_s).toString());
    EXPECT_EQ(text->property("font").value<QFont>().family(), Fonts::family());
    awaitFrames(view);
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"live-results-tip-window"_s)));
}

TEST(RoutePagesWindow, DesksAndAProjectRowAnswerRealClicks) {
    // Declared before the defaults, so the folder is removed after they are gone. The choice is
    // stored in this folder and not in the settings of whoever runs the test.
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(u"defaults.conf"_s));
    ActivityDesksChoice choice(defaults);
    QStringList calls;
    ShellHost host;
    ShellActions actions;
    // Both callbacks write into one list, so the order between opening a project and changing the
    // route can be checked too.
    actions.openRoute = [&](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
    actions.projects.openProject = [&](const QString& id) { calls << u"project "_s + id; };
    host.setActions(actions);
    ShellData data;
    ShellProject project;
    project.id = u"p1"_s;
    project.name = u"Atlas"_s;
    project.workers = {ShellWorker{u"w1"_s, ProviderKind::codex, u"Refactor"_s, u"Dana"_s, u"Testing"_s, true}};
    data.projects = {project};
    realwindow::RealView view("Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                              "ActivityDisplay { objectName: \"page\"; x: 16; y: 16; width: 420; height: 300\n"
                              "  model: ActivityRows { objectName: \"activityRows\" } }\n",
                              QSize(452, 340), u"Activity"_s);
    auto* rows = view.view()->rootObject()->findChild<ActivityRows*>(u"activityRows"_s);
    ASSERT_TRUE(rows);
    rows->setDesks(&choice);
    rows->setHost(&host);
    rows->setData(data);
    QQuickItem* projectRow = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        // The width is only a lower bound, since a row inside a display 420 wide may be inset.
        projectRow = drawnItemsNamed(view.find("page"), u"activityProject"_s).value(0);
        return projectRow && projectRow->isVisible() && projectRow->width() > 300 && realwindow::fullyShown(projectRow);
    }));
    awaitFrames(view);
    realwindow::desktop().click(centreOn(view, projectRow));
    // One click makes two calls: the project is opened first, then the route changes to the
    // projects page.
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (QStringList{u"project p1"_s, u"route projects"_s}));

    auto* formSwitch = qobject_cast<QQuickItem*>(view.find("activitySwitch"));
    ASSERT_TRUE(formSwitch);
    // Three quarters across is the middle of the right half: on a switch 100 wide, x is 75. The
    // exact middle would fall on the border between the halves.
    realwindow::desktop().click(
        view.onScreen(formSwitch, QPointF(formSwitch->width() * 0.75, formSwitch->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return choice.showDesks(); }));
    // A second Defaults over the same file reads what was written there, so the choice is shown to
    // be stored and not just held by the first object.
    EXPECT_TRUE(platform::Defaults(defaults.filePath()).flag(u"helvane.activity.desks"_s));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return drawnItemsNamed(view.find("page"), u"activityDesks"_s).size() == 1; }));
    awaitFrames(view);
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"activity-desks-window"_s)));
}
