// The prompter with its real panel window on the test run's X display.

#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

QList<QRect> inputShape(xcb_window_t window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QList<QRect> parts;
    auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr);
    if (reply) {
        const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply);
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
            parts.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
        }
        std::free(reply);
    }
    xcb_disconnect(c);
    return parts;
}

class PrompterPanelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        PrompterHost::makePanel = &NotchPanel::make;
        screen = QGuiApplication::primaryScreen()->geometry();
    }
    void TearDown() override {
        PrompterHost::makePanel = nullptr;
        PrompterHost::placement = [] { return QStringLiteral("notch"); };
    }
    void showPanel() {
        prompter.show();
        ASSERT_NE(prompter.panel(), nullptr);
        ASSERT_TRUE(testsupport::runUntil([&] { return prompter.shown(); }));
        window = &static_cast<NotchPanel*>(prompter.panel())->window();
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed(); }));
    }

    QRect screen;
    Prompter prompter{platform::Defaults::standard()};
    platform::NotchPanelWindow* window = nullptr;
};

TEST_F(PrompterPanelWindow, TheNotchGrowsFromTheTopCentreOfThePrimaryScreen) {
    platform::Defaults::standard().set(QStringLiteral("tavro.notch.width"), 230);
    showPanel();
    // The test display has no top bar: the simulated housing's height stands in.
    EXPECT_EQ(prompter.placement(), PrompterPlacement::notch);
    EXPECT_EQ(prompter.top(), 32);
    EXPECT_EQ(prompter.notchWidth(), 230);
    const QRectF frame(screen.center().x() + 1 - 410, screen.top(), 820, 32 + 240);
    EXPECT_EQ(prompter.panel()->frame(), frame);
    EXPECT_TRUE(window->geometry().contains(frame.toRect()));
    EXPECT_EQ(inputShape(static_cast<xcb_window_t>(window->winId())),
              QList<QRect>{frame.toRect().translated(-window->geometry().topLeft())});
    EXPECT_FALSE(prompter.panel()->ignoresMouseEvents());
}

TEST_F(PrompterPanelWindow, AutomaticPlacementFloatsAnIslandUnderTheTopEdge) {
    PrompterHost::placement = [] { return QStringLiteral("auto"); };
    showPanel();
    EXPECT_EQ(prompter.placement(), PrompterPlacement::island);
    EXPECT_EQ(prompter.panel()->frame(), QRectF(screen.center().x() + 1 - 410, screen.top() + 5, 820, 240));
    EXPECT_TRUE(testsupport::runUntil([&] { return window->opacity() == 1.0; }));
}

// The view closes into its outline as the prompter hides, before the window
// goes: a tooltip open over it closes at once, and is not there when the
// prompter comes back before the window went.
TEST_F(PrompterPanelWindow, HidingThePrompterClosesItsTooltipAtOnce) {
    showPanel();
    // A control of the prompter's own view, on the view's engine.
    QQmlEngine* viewEngine = qmlEngine(window->panelItem()->childItems().value(0));
    ASSERT_NE(viewEngine, nullptr);
    QQmlComponent control(viewEngine);
    control.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                    "Item { width: 40; height: 40; readonly property bool tipShown: ToolTip.toolTip.visible\n"
                    "    property bool hovered: false\n"
                    "    ToolTip.visible: hovered; ToolTip.text: \"Help\"; ToolTip.delay: 0 }",
                    QUrl());
    std::unique_ptr<QObject> made(control.create());
    auto* item = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(item, nullptr) << control.errorString().toStdString();
    item->setParentItem(window->panelItem());
    // The pointer comes to the control and stays.
    item->setProperty("hovered", true);
    ASSERT_TRUE(testsupport::runUntil([&] { return item->property("tipShown").toBool(); }));

    prompter.hide();
    EXPECT_FALSE(item->property("tipShown").toBool());
    EXPECT_TRUE(window->isVisible()) << "the window goes later, once the view has closed";
    prompter.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.shown(); }));
    EXPECT_FALSE(item->property("tipShown").toBool());
}

}  // namespace
