// The shell's pages with controls in real windows on the test's own X
// server under openbox, drawn by OpenGL with the animations running: a real
// click on a to-do ticks it done through the shell state, once.

#include "HelvaneUI/shell/TodoPage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"
#include "RealWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QPoint centreOn(const realwindow::RealView& view, QQuickItem* item) {
    return view.onScreen(item, QPointF(item->width() / 2, item->height() / 2));
}

}  // namespace

TEST(RoutePagesWindow, AClickOnAToDoTicksItOnce) {
    ShellState state{ShellLayout{}, {pageTodo(u"a"_s, u"Book the flights"_s), pageTodo(u"b"_s, u"Pay rent"_s)}, {}};
    int persisted = 0;
    state.persist = [&](ShellState&) { ++persisted; };
    realwindow::RealView view("Rectangle { anchors.fill: parent; color: \"#101010\" }\n"
                              "TodoView { objectName: \"page\"; x: 16; y: 16; width: 380; height: 260\n"
                              "  model: TodoPage { objectName: \"todoPage\" } }\n",
                              QSize(412, 300), u"To-do"_s);
    auto* page = view.view()->rootObject()->findChild<TodoPage*>(u"todoPage"_s);
    ASSERT_TRUE(page);
    page->setState(&state);
    QList<QQuickItem*> rows;
    ASSERT_TRUE(testsupport::runUntil([&] {
        rows = drawnItemsNamed(view.find("page"), u"todoRow"_s);
        return rows.size() == 2 && rows.at(1)->width() == 380;
    }));
    // Once a frame shows the rows laid out.
    const qsizetype drawnFrames = view.frames().size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        view.view()->update();
        return view.frames().size() >= drawnFrames + 2;
    }));
    realwindow::desktop().click(centreOn(view, rows.at(1)));
    ASSERT_TRUE(testsupport::runUntil([&] { return state.todos().at(1).state == QuickTask::State::done; }));
    testsupport::drainEvents();
    EXPECT_EQ(persisted, 1);
    EXPECT_EQ(state.todos().at(0).state, QuickTask::State::captured);
    ASSERT_TRUE(testsupport::runUntil([&] { return drawnItemsNamed(view.find("page"), u"todoRow"_s).size() == 1; }))
        << "the ticked to-do moves into the folded group";
    const qsizetype shownFrames = view.frames().size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        view.view()->update();
        return view.frames().size() >= shownFrames + 2;
    }));
    EXPECT_TRUE(view.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"todo-window"_s)));
}
