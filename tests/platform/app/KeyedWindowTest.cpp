// How a keyed window is closed from the keyboard: Ctrl+W always, Escape
// never.

#include "Platform/app/KeyedWindow.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page with the keyboard whose item takes Escape while `takesEscape` is
// set, as a field or a recorder does, and a menu that Escape closes.
constexpr char page[] = R"(import QtQuick
import QtQuick.Controls
Item {
    property bool takesEscape: false
    property alias menuOpen: menu.visible
    focus: true
    Keys.onEscapePressed: event => event.accepted = takesEscape
    Popup {
        id: menu
        focus: true
        closePolicy: Popup.CloseOnEscape
        width: 40; height: 40
    }
}
)";

// The members are destroyed in reverse order of declaration, so the spy goes before the window it
// watches, and the window before the engine it was built with. Keep that order when adding
// members.
class KeyedWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(folder.filePath("Page.qml"));
        // A fatal assertion in SetUp also keeps the test body from running, so no test goes on
        // with a missing page or window.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(page);
        // QFile buffers its writes; closing flushes them, so the window loads the whole page from
        // disk.
        file.close();
        window =
            std::make_unique<platform::KeyedWindow>(engine.get(), QUrl::fromLocalFile(file.fileName()), QVariantMap(),
                                                    platform::KeyedWindow::Look{"Keys", {320, 240}, Qt::black});
        ASSERT_EQ(window->loadErrors(), "");
        // The spy listens before the window opens, so a close during opening would be counted too.
        closes = std::make_unique<QSignalSpy>(window.get(), &platform::KeyedWindow::aboutToClose);
        window->open();
        // Exposure and activation come from the window system some time after open(), and keys are
        // sent once both have arrived.
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && window->isActive(); }));
    }

    QObject* root() const { return window->rootObject(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
        testsupport::drainEvents();
    }

    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<platform::KeyedWindow> window;
    std::unique_ptr<QSignalSpy> closes;
};

TEST_F(KeyedWindowKeys, CommandsRunOnTheirKeysAndCtrlWCloses) {
    int settings = 0;
    window->addCommand(Qt::CTRL | Qt::Key_Comma, [&] { ++settings; });
    press(Qt::Key_Comma, Qt::ControlModifier);
    // The comma without Ctrl must leave the counter at 1: the modifier is part of the match.
    press(Qt::Key_Comma);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(closes->count(), 0);

    // No command was added for Ctrl+W, so the close comes from the window itself.
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(closes->count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(KeyedWindowKeys, EscapeClosesAMenuButNeverTheWindow) {
    // Keys the window has no use for close nothing.
    press(Qt::Key_W);
    // With takesEscape still false, the page's handler sees Escape but leaves the event
    // unaccepted.
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(closes->count(), 0);

    root()->setProperty("takesEscape", true);
    press(Qt::Key_Escape);
    EXPECT_EQ(closes->count(), 0) << "a field or recorder that takes Escape keeps the window";
    root()->setProperty("takesEscape", false);

    root()->setProperty("menuOpen", true);
    // Escape is sent once the popup reports itself visible; otherwise the key could miss it and
    // the test would prove nothing about menus.
    ASSERT_TRUE(testsupport::runUntil([&] { return root()->property("menuOpen").toBool(); }));
    press(Qt::Key_Escape);
    EXPECT_TRUE(testsupport::runUntil([&] { return !root()->property("menuOpen").toBool(); }));
    EXPECT_EQ(closes->count(), 0) << "the first Escape closes the open menu only";

    // Now the menu is closed and takesEscape is false, so neither the popup nor the page's handler
    // accepts this key.
    press(Qt::Key_Escape);
    EXPECT_EQ(closes->count(), 0) << "nor does an Escape nothing in the page took";
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
