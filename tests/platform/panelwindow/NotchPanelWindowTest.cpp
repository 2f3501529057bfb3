// The panel window on a real X server (the test run's Xvfb), seen from a
// second X client as any other program on the desktop would see it.

#include "Platform/app/NotchPanelWindow.h"
#include "Platform/app/FileCatcher.h"
#include "Platform/app/X11Desktop.h"
#include "SecondClient.h"
#include "XdndSource.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::NotchPanelWindow;

class PanelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::X11Desktop::available()) << "the window tests need an X display";
        ASSERT_TRUE(other.connected());
        screen = QGuiApplication::primaryScreen()->geometry();
        frame = QRectF(screen.center().x() - 300, screen.top(), 600, 150);
    }

    // A window of the other program under the panel, then the panel above it.
    void showOverAWindow() {
        beneath = other.openWindow(QRect(screen.center().x() - 500, screen.top(), 1000, 500));
        window.setPanelFrame(frame);
        window.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
        id = static_cast<xcb_window_t>(window.winId());
        // Clicks come through another connection: the server must have the
        // outline as the input shape first.
        const QRect outline = frame.toRect().translated(-window.geometry().topLeft());
        ASSERT_TRUE(testsupport::runUntil([&] { return other.inputShape(id) == QList<QRect>{outline}; }));
    }

    SecondClient other;
    QRect screen;
    QRectF frame;
    NotchPanelWindow window;
    xcb_window_t beneath = 0;
    xcb_window_t id = 0;
};

TEST_F(PanelWindow, TheWindowAsksToStayAboveOnEveryWorkspaceAndOutOfTaskbars) {
    showOverAWindow();
    const QList<xcb_atom_t> states = other.atoms(id, "_NET_WM_STATE");
    for (const char* state :
         {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        EXPECT_TRUE(states.contains(other.atom(state))) << state;
    }
    EXPECT_EQ(other.cardinal(id, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    EXPECT_EQ(other.takesInput(id), false);
}

TEST_F(PanelWindow, OnlyThePanelsOutlineTakesClicks) {
    showOverAWindow();
    const QRect canvas = window.geometry();
    EXPECT_TRUE(canvas.contains(frame.toRect()));
    const QRect outline = frame.toRect().translated(-canvas.topLeft());
    EXPECT_EQ(other.inputShape(id), QList<QRect>{outline});
    window.setClickThrough(true);
    EXPECT_TRUE(testsupport::runUntil([&] { return other.inputShape(id).isEmpty(); }));
    window.setClickThrough(false);
    // A smaller panel moves the outline, not the window.
    const QRectF smaller = frame.adjusted(100, 0, -100, -50);
    window.setPanelFrame(smaller);
    EXPECT_EQ(window.geometry(), canvas);
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return other.inputShape(id) == QList<QRect>{smaller.toRect().translated(-canvas.topLeft())}; }));
}

TEST_F(PanelWindow, AClickBesideTheOutlineReachesTheWindowBeneathAndOneOnItReachesThePanel) {
    QList<QPointF> presses;
    window.onButton = [&](NotchPanelWindow::Button button, QPointF at, bool) {
        if (button == NotchPanelWindow::Button::down) {
            presses.append(at);
        }
        return false;
    };
    showOverAWindow();
    // Inside the window, below the panel's outline.
    const QPoint below(static_cast<int>(frame.center().x()), static_cast<int>(frame.bottom()) + 40);
    ASSERT_TRUE(window.geometry().contains(below));
    other.click(below);
    EXPECT_TRUE(testsupport::runUntil([&] { return other.pressed(beneath); }));
    EXPECT_TRUE(presses.isEmpty());

    const QPoint on = frame.center().toPoint();
    other.click(on);
    ASSERT_TRUE(testsupport::runUntil([&] { return !presses.isEmpty(); }));
    EXPECT_EQ(presses.front(), QPointF(on));

    // Seeing through, the whole panel lets clicks pass. The click comes
    // through another connection to the X server, so it waits until the
    // server has the panel's new input shape.
    window.setClickThrough(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return other.inputShape(id).isEmpty(); }));
    other.forgetPresses();
    presses.clear();
    other.click(on);
    EXPECT_TRUE(testsupport::runUntil([&] { return other.pressed(beneath); }));
    EXPECT_TRUE(presses.isEmpty());
}

TEST_F(PanelWindow, WithoutACompositorOnlyTheDrawnOutlineCoversTheWindowBeneath) {
    showOverAWindow();
    ASSERT_FALSE(platform::X11Desktop::compositing()) << "the test display runs no compositing manager";
    const QRect canvas = window.geometry();
    // The panel draws a rounded outline inside its frame; the rest of the
    // window is transparent, which an X server without a compositor would
    // show as black.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), frame.size()), 40, 40);
    window.setDrawnOutline(window.panelItem(), rounded.toFillPolygon());
    const QColor beneathColour = Qt::white;
    const QPoint inside = frame.center().toPoint();
    const QPoint belowThePanel(inside.x(), static_cast<int>(frame.bottom()) + 40);
    const QPoint outsideTheCorner(static_cast<int>(frame.left()) + 3, static_cast<int>(frame.bottom()) - 3);
    ASSERT_TRUE(canvas.contains(belowThePanel));
    EXPECT_TRUE(testsupport::runUntil([&] { return other.pixel(belowThePanel) == beneathColour; }))
        << "seen below the panel: " << qPrintable(other.pixel(belowThePanel).name());
    EXPECT_EQ(other.pixel(outsideTheCorner), beneathColour) << "the rounded corner lets the window beneath show";
    EXPECT_NE(other.pixel(inside), beneathColour) << "the panel itself covers what is beneath";

    // The panel moves down within its window, and the drawn part with it.
    const QPoint topEdge(inside.x(), static_cast<int>(frame.top()) + 5);
    EXPECT_NE(other.pixel(topEdge), beneathColour);
    window.setPanelFrame(frame.translated(0, 20));
    EXPECT_TRUE(testsupport::runUntil([&] { return other.pixel(topEdge) == beneathColour; }));

    // With a compositing manager the window's transparent pixels show what
    // is beneath by themselves: the window is whole again.
    other.claimCompositing();
    ASSERT_TRUE(platform::X11Desktop::compositing());
    window.setPanelFrame(frame);
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return other.boundingShape(id) == QList<QRect>{QRect(QPoint(0, 0), canvas.size())}; }));
}

TEST_F(PanelWindow, ThePanelTakesTheKeyboardOnlyForAPressOnATextField) {
    QQmlEngine engine;
    QQmlComponent field(&engine);
    field.setData("import QtQuick\nTextInput { x: 20; y: 20; width: 200; height: 40 }", QUrl());
    std::unique_ptr<QObject> made(field.create());
    auto* input = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(input, nullptr);
    input->setParentItem(window.panelItem());
    QList<bool> pressesOnText;
    window.onButton = [&](NotchPanelWindow::Button button, QPointF, bool onText) {
        if (button == NotchPanelWindow::Button::down) {
            pressesOnText.append(onText);
        }
        return false;
    };
    showOverAWindow();
    other.click((frame.topLeft() + QPointF(120, 100)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return pressesOnText.size() == 1; }));
    EXPECT_FALSE(pressesOnText[0]);
    EXPECT_FALSE(window.isActive());

    other.click((frame.topLeft() + QPointF(60, 40)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return pressesOnText.size() == 2; }));
    EXPECT_TRUE(pressesOnText[1]);
    EXPECT_TRUE(testsupport::runUntil([&] { return window.typing(); }));
    EXPECT_EQ(other.takesInput(id), true);
}

// A page of the panel with one control whose tooltip shows at once, with
// the pointer resting on the control and its tooltip up.
class PanelTooltip : public PanelWindow {
protected:
    void SetUp() override {
        PanelWindow::SetUp();
        page.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                     "Item {\n"
                     "    readonly property bool tipShown: help.ToolTip.toolTip.visible\n"
                     "    readonly property bool hovering: help.hovered\n"
                     "    property int tipDelay: 0\n"
                     "    property alias contentOpacity: face.opacity\n"
                     "    width: 600; height: 150\n"
                     "    Item { id: face; anchors.fill: parent\n"
                     "    Button { id: help; x: 20; y: 20; width: 100; height: 40\n"
                     "        ToolTip.visible: hovered; ToolTip.text: \"Help\"; ToolTip.delay: tipDelay } }\n"
                     "}",
                     QUrl());
        made.reset(page.create());
        content = qobject_cast<QQuickItem*>(made.get());
        ASSERT_NE(content, nullptr) << page.errorString().toStdString();
        content->setParentItem(window.panelItem());
        showOverAWindow();
        other.moveTo((frame.topLeft() + QPointF(70, 40)).toPoint());
        ASSERT_TRUE(testsupport::runUntil([&] { return tipShown(); }));
    }

    bool tipShown() const { return content->property("tipShown").toBool(); }
    // Once the panel has drawn twice more under the still pointer.
    void drawTwice() {
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        for (int drawn = 1; drawn <= 2; ++drawn) {
            content->update();
            window.update();
            ASSERT_TRUE(testsupport::runUntil([&] { return frames.count() >= drawn; }));
        }
    }

    QQmlEngine engine;
    QQmlComponent page{&engine};
    std::unique_ptr<QObject> made;
    QQuickItem* content = nullptr;
};

// A panel hidden with the pointer resting on a control takes the control's
// tooltip down with it: the pointer leaves the control as the panel goes.
// Shown again under the still pointer, the panel brings no tooltip back; the
// pointer comes to the control anew, and its tooltip waits its delay again.
TEST_F(PanelTooltip, NoTooltipOutlivesThePanelBeingHidden) {
    // From now on a tooltip shows only a minute after the pointer came to
    // its control: one that shows in the test was left up.
    content->setProperty("tipDelay", 60000);
    window.hide();
    ASSERT_TRUE(testsupport::runUntil([&] { return !window.isExposed(); }));
    EXPECT_FALSE(content->property("hovering").toBool()) << "the pointer left the control with the panel";
    EXPECT_FALSE(tipShown()) << "the tooltip went with the panel";
    window.present();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    drawTwice();
    EXPECT_FALSE(tipShown()) << "no tooltip came back with the panel";
}

// A view that closes into its outline while its window stays fades its
// controls out under a pointer that keeps resting on one: the panel closes
// the control's tooltip, which then waits for the pointer to come anew.
TEST_F(PanelTooltip, ClosingTheTooltipsLeavesNoneOverAClosedView) {
    content->setProperty("contentOpacity", 0.0);
    window.closeTooltips();
    EXPECT_TRUE(testsupport::runUntil([&] { return !tipShown(); }));
    // The view opens again under the still pointer: no tooltip comes back.
    content->setProperty("contentOpacity", 1.0);
    drawTwice();
    EXPECT_FALSE(tipShown());
}

TEST_F(PanelWindow, DraggingDownWithTheButtonHeldIsReportedAndCanBeTaken) {
    QList<NotchPanelWindow::Button> seen;
    window.onButton = [&](NotchPanelWindow::Button button, QPointF, bool) {
        seen.append(button);
        return button == NotchPanelWindow::Button::dragged;
    };
    showOverAWindow();
    const QPoint from = frame.center().toPoint();
    other.moveTo(from);
    other.press(1);
    other.moveTo(from + QPoint(0, 30));
    other.release(1);
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.contains(NotchPanelWindow::Button::up); }));
    EXPECT_EQ(seen.front(), NotchPanelWindow::Button::down);
    EXPECT_TRUE(seen.contains(NotchPanelWindow::Button::dragged));
    EXPECT_FALSE(platform::X11Desktop::mouseButtonDown());
}

TEST_F(PanelWindow, APopUpMenuOverTheAreaIsFound) {
    const QRect area(screen.center().x() - 300, 0, 600, 150);
    EXPECT_FALSE(platform::X11Desktop::popupMenuOver(area, 1.0));
    other.openWindow(QRect(area.right() + 50, 10, 100, 100), true, "_NET_WM_WINDOW_TYPE_POPUP_MENU");
    other.openWindow(QRect(area.left() + 10, 10, 100, 100), true, "_NET_WM_WINDOW_TYPE_TOOLTIP");
    other.openWindow(QRect(area.left() + 10, 10, 100, 100), false, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU");
    EXPECT_FALSE(platform::X11Desktop::popupMenuOver(area, 1.0));
    other.openWindow(QRect(area.left() + 200, 20, 120, 300), true, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU");
    EXPECT_TRUE(platform::X11Desktop::popupMenuOver(area, 1.0));
}

class FileDrop : public PanelWindow {
protected:
    void SetUp() override {
        PanelWindow::SetUp();
        catcher = new platform::FileCatcher(window.panelItem());
        catcher->setSize(frame.size());
        showOverAWindow();
    }
    platform::FileCatcher* catcher = nullptr;
};

TEST_F(FileDrop, AFileDroppedOnTheCatcherArrivesAsAFileUrl) {
    QTemporaryDir folder;
    const QUrl file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("brief notes.txt")));
    QSignalSpy hovering(catcher, &platform::FileCatcher::hovering);
    QSignalSpy dropped(catcher, &platform::FileCatcher::dropped);
    XdndSource source("text/uri-list", file.toEncoded() + "\r\nhttps://example.com/page\r\n");
    ASSERT_TRUE(source.connected());
    source.enter(id);
    source.moveTo(id, frame.center().toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return source.statuses() > 0; }));
    EXPECT_TRUE(source.accepted());
    EXPECT_EQ(hovering.count(), 1);
    source.moveTo(id, frame.center().toPoint() + QPoint(10, 0));
    ASSERT_TRUE(testsupport::runUntil([&] { return source.statuses() > 1; }));
    EXPECT_EQ(hovering.count(), 1);
    source.drop(id);
    ASSERT_TRUE(testsupport::runUntil([&] { return dropped.count() == 1; }));
    EXPECT_EQ(dropped.front().front().value<QList<QUrl>>(), QList<QUrl>{file});
    EXPECT_TRUE(testsupport::runUntil([&] { return source.finished(); }));
    ASSERT_EQ(hovering.count(), 2);
    EXPECT_FALSE(hovering.back().front().toBool());
}

TEST_F(FileDrop, ATextDragIsRefused) {
    QSignalSpy hovering(catcher, &platform::FileCatcher::hovering);
    QSignalSpy dropped(catcher, &platform::FileCatcher::dropped);
    XdndSource source("text/plain;charset=utf-8", "just words");
    ASSERT_TRUE(source.connected());
    source.enter(id);
    source.moveTo(id, frame.center().toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return source.statuses() > 0; }));
    EXPECT_FALSE(source.accepted());
    source.leave(id);
    testsupport::drainEvents();
    for (const QList<QVariant>& over : hovering) {
        EXPECT_FALSE(over.front().toBool());
    }
    EXPECT_EQ(dropped.count(), 0);
}

TEST(FileCatcherUrls, OnlyFileUrlsAreTaken) {
    QMimeData data;
    EXPECT_TRUE(platform::FileCatcher::fileUrls(&data).isEmpty());
    data.setText(QStringLiteral("file:///etc/hosts"));
    EXPECT_TRUE(platform::FileCatcher::fileUrls(&data).isEmpty());
    data.setUrls({QUrl(QStringLiteral("https://example.com/a.pdf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/b c.pdf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/folder"))});
    EXPECT_EQ(platform::FileCatcher::fileUrls(&data),
              (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/b c.pdf")),
                           QUrl::fromLocalFile(QStringLiteral("/tmp/folder"))}));
}

}  // namespace
