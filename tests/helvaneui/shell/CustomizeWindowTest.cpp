// The Customize page in a real window on the test's own X server under
// openbox, drawn by OpenGL with the animations running, over a real
// ShellState whose persist hook counts its calls: pointer drags through
// XTest move a page 0, 1 and 2 places for 17, 18 and 53 points, stop at
// either end, and give the starting order back when they end where they
// began, one write per step; the Hide button and Reset toolbar write the
// layout as a click on them asks.

#include "HelvaneUI/shell/CustomizeRows.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using R = ShellRoute;

namespace {

class CustomizeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        state.persist = [this](ShellState&) { ++persisted; };
        view = std::make_unique<realwindow::RealView>(
            "CustomizePage { x: 16; y: 12; width: 528; height: 560; rows: CustomizeRows { objectName: \"rows\" } }",
            QSize(560, 590), u"Customize"_s);
        auto* rows = view->view()->rootObject()->findChild<CustomizeRows*>(u"rows"_s);
        ASSERT_TRUE(rows);
        rows->setState(&state);
        testsupport::drainEvents();
    }

    QQuickItem* rowOf(R route) const {
        return drawnItemsNamed(view->view()->rootObject(), u"customizeRow-"_s + shellroute::rawValue(route)).value(0);
    }
    QPoint handleOf(R route) const {
        QQuickItem* handle = drawnItemsNamed(rowOf(route), u"dragHandle"_s).value(0);
        return view->onScreen(handle, QPointF(80, handle->height() / 2));
    }
    // How far the row's drag has carried it: its offset under the pointer
    // plus the rows it has moved by.
    double travelled(R route) const {
        QQuickItem* row = rowOf(route);
        return row->property("dragY").toDouble() +
               35 * (row->property("place").toInt() - row->property("dragStart").toInt());
    }
    // Drags the page's handle down (or up) by `points` as a hand does, each
    // move seen by the row before the next, and waits until the row is back
    // at rest in its place.
    void drag(R route, int points) {
        const QPoint from = handleOf(route);
        walk::Desktop& desktop = realwindow::desktop();
        desktop.press(from);
        for (int offset : {points > 0 ? 5 : -5, points / 2, points}) {
            desktop.moveTo(from + QPoint(0, offset));
            ASSERT_TRUE(testsupport::runUntil([&] {
                return rowOf(route)->property("dragging").toBool() && travelled(route) == offset;
            })) << offset;
        }
        desktop.release();
        ASSERT_TRUE(testsupport::runUntil([&] {
            QQuickItem* row = rowOf(route);
            return !row->property("dragging").toBool() && row->property("dragY").toDouble() == 0;
        }));
    }

    ShellState state{ShellLayout(), {}, {}};
    int persisted = 0;
    std::unique_ptr<realwindow::RealView> view;
};

}  // namespace

TEST_F(CustomizeWindow, PointerDragsMoveThePageByWholeRows) {
    const QList<R> start = state.layout().order;
    // One write per place moved: each move is seen before the next.
    const struct {
        int points;
        int files;
    } drags[] = {{17, 3}, {18, 4}, {53, 6}, {-53, 4}, {-18, 3}};
    for (const auto& expected : drags) {
        SCOPED_TRACE(expected.points);
        const int before = persisted;
        const int from = int(state.layout().order.indexOf(R::files));
        drag(R::files, expected.points);
        EXPECT_EQ(state.layout().order.indexOf(R::files), expected.files);
        EXPECT_EQ(persisted - before, std::abs(expected.files - from));
    }
    EXPECT_EQ(state.layout().order, start);

    drag(R::chat, -300);
    EXPECT_EQ(state.layout().order.first(), R::chat) << "past the first row it stays first";
    drag(R::chat, 600);
    EXPECT_EQ(state.layout().order.last(), R::chat) << "past the last row it stays last";
    EXPECT_TRUE(view->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"customize-window"_s)));
}

TEST_F(CustomizeWindow, HideAndResetWriteTheLayout) {
    // Every row stands at its place as soon as the page has its state, so
    // the click lands on the row drawn under the pointer.
    for (R route : state.layout().order) {
        EXPECT_EQ(rowOf(route)->y(), state.layout().order.indexOf(route) * 35)
            << shellroute::rawValue(route).toStdString();
    }
    QQuickItem* hide = drawnItemsNamed(rowOf(R::usage), u"rowToggle"_s).value(0);
    ASSERT_TRUE(hide);
    realwindow::desktop().click(view->onScreen(hide, QPointF(14, 14)));
    ASSERT_TRUE(testsupport::runUntil([&] { return state.layout().hidden.contains(R::usage); }));
    EXPECT_EQ(persisted, 1);
    EXPECT_FALSE(drawnItemsNamed(rowOf(R::home), u"rowToggle"_s).value(0)->isVisible()) << "Home is core";

    drag(R::widgets, -100);
    const int before = persisted;
    auto* reset = qobject_cast<QQuickItem*>(view->find("resetToolbar"));
    ASSERT_TRUE(reset);
    realwindow::desktop().click(view->onScreen(reset, QPointF(reset->width() / 2, reset->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return persisted == before + 2; }));
    EXPECT_EQ(state.layout().order, ShellLayout::defaultOrder());
    EXPECT_TRUE(state.layout().hidden.isEmpty());
}
