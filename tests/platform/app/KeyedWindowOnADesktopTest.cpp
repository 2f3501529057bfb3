// A keyed window under a window manager (openbox, as the walk's desktop runs
// it): what the window manager lets a user do with a fixed-size window, read
// back from a second X client as a taskbar reads it.

#include "Desktop.h"
#include "Platform/app/KeyedWindow.h"
#include "SecondClient.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr QSize fixedSize(320, 240);

class KeyedWindowOnADesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_TRUE(other.connected());
        QFile file(folder.filePath("Page.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nRectangle { color: \"white\" }\n");
        file.close();
        window =
            std::make_unique<platform::KeyedWindow>(engine.get(), QUrl::fromLocalFile(file.fileName()), QVariantMap(),
                                                    platform::KeyedWindow::Look{"Fixed", fixedSize, Qt::white});
        ASSERT_EQ(window->loadErrors(), "");
        window->open();
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && managed(); }));
    }

    xcb_window_t id() const { return static_cast<xcb_window_t>(window->winId()); }
    bool managed() { return other.hasProperty(id(), "_NET_WM_ALLOWED_ACTIONS"); }
    bool allows(const char* action) {
        return other.atoms(id(), "_NET_WM_ALLOWED_ACTIONS").contains(other.atom(action));
    }

    walk::Desktop desktop;
    SecondClient other;
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<platform::KeyedWindow> window;
};

// The window manager offers to move and close a keyed window, and neither
// to resize nor to maximise it. openbox 3.6 still draws a maximise button in
// the title bar of any window it lets the user minimise (its title layout
// shows a button whenever one between it and the title shows); the button
// does nothing, as a taskbar's request to maximise does nothing.
TEST_F(KeyedWindowOnADesktop, AFixedWindowIsNeitherResizedNorMaximised) {
    EXPECT_TRUE(allows("_NET_WM_ACTION_MOVE"));
    EXPECT_TRUE(allows("_NET_WM_ACTION_CLOSE"));
    EXPECT_FALSE(allows("_NET_WM_ACTION_RESIZE"));
    EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_VERT"));
    const QImage titleBar = desktop.picture();
    titleBar.save(testsupport::artefactPath("keyedwindow", "fixed-window"));

    other.askToMaximise(id());
    // Once the window manager has handled the request: a round trip through
    // it, a move it makes, which it handles after the request.
    const QPoint moved = window->position() + QPoint(10, 10);
    window->setPosition(moved);
    ASSERT_TRUE(testsupport::runUntil([&] { return window->position() == moved; }));
    EXPECT_EQ(window->size(), fixedSize);
    EXPECT_FALSE(other.atoms(id(), "_NET_WM_STATE").contains(other.atom("_NET_WM_STATE_MAXIMIZED_VERT")));
}

}  // namespace
