// A notch panel's view hosted in the one panel window under a window
// manager that focuses on click: with another program in front, a single
// click on the panel's button acts, and the other program keeps the focus.

#include "Cuewell/prompter/views/FirstClickView.h"
#include "Desktop.h"
#include "Platform/app/NotchPanelWindow.h"
#include "SecondClient.h"
#include "support/EventLoop.h"
#include "support/WarningGuard.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr char otherTitle[] = "The call";

}  // namespace

TEST(FirstClickView, TheFirstClickOnAPanelsButtonActsWhileAnotherProgramKeepsTheFocus) {
    // The call, another program, in front with the keyboard. The window
    // manager takes it on as it starts.
    SecondClient call;
    ASSERT_TRUE(call.connected());
    const xcb_window_t callWindow = call.openWindow(QRect(0, 200, 600, 300));
    xcb_change_property(call.connection(), XCB_PROP_MODE_REPLACE, callWindow, call.atom("_NET_WM_NAME"),
                        call.atom("UTF8_STRING"), 8, std::strlen(otherTitle), otherTitle);
    xcb_flush(call.connection());
    walk::Desktop desktop;
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    // The user clicks into the call, and the window manager gives it the
    // keyboard.
    ASSERT_TRUE(testsupport::runUntil([&] {
        desktop.click(QPoint(300, 350));
        return desktop.activeTitle() == otherTitle;
    }));

    // A panel whose view has one button that counts its clicks.
    QTemporaryDir folder;
    QFile view(folder.filePath("Panel.qml"));
    ASSERT_TRUE(view.open(QIODevice::WriteOnly));
    view.write(R"(
        import QtQuick
        Rectangle {
            color: "black"
            property int clicks: 0
            Rectangle {
                objectName: "button"
                x: 20; y: 10; width: 80; height: 30
                color: "white"
                MouseArea { anchors.fill: parent; onClicked: parent.parent.clicks += 1 }
            }
        }
    )");
    view.close();
    platform::NotchPanelWindow window;
    FirstClickView host(window);
    QQuickItem* root = host.host(QUrl::fromLocalFile(view.fileName()), {});
    ASSERT_TRUE(root);
    EXPECT_EQ(host.root(), root);
    window.setPanelFrame(QRectF(150, 0, 300, 60));
    window.present();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    QQuickItem* button = root->findChild<QQuickItem*>("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(root->size(), QSizeF(300, 60));

    const QPoint centre = window.mapToGlobal(button->mapToScene(QPointF(40, 15)).toPoint());
    desktop.click(centre);
    EXPECT_TRUE(testsupport::runUntil([&] { return root->property("clicks").toInt() == 1; }));
    // The window manager acts on a press before it lets the panel have
    // it: the panel never took the focus, and the call keeps the keyboard.
    EXPECT_EQ(desktop.activeTitle(), otherTitle);
    EXPECT_FALSE(window.isActive());

    // Another view laid in its place replaces the first.
    QQuickItem* again = host.host(QUrl::fromLocalFile(view.fileName()), {});
    ASSERT_TRUE(again);
    EXPECT_EQ(window.panelItem()->childItems().size(), 1);
    // A view that does not load says so in the log, and nothing is hosted.
    const testsupport::ExpectWarning notLoaded("A notch panel's view did not load");
    EXPECT_EQ(host.host(QUrl::fromLocalFile(folder.filePath("Missing.qml")), {}), nullptr);
    EXPECT_EQ(notLoaded.seen(), 1);
    EXPECT_EQ(host.root(), nullptr);
}
