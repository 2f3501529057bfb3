// The keyed windows on the test run's X display: one per key, replacing
// and bringing forward, the activation state, the prompter hidden for a
// window outside a call and brought back after the last, and windows kept
// clear of the panel during a call.

#include "Cuewell/shell/views/KeyedWindows.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/shell/WindowClearance.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/QmlLoading.h"
#include "tests/cuewell/prompter/FakePanel.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        PrompterHost::makePanel = [this](Prompter&) {
            auto made = std::make_unique<FakePanel>();
            panel = made.get();
            return made;
        };
        // Each window shows a page of the test's own that keeps its title.
        QFile file(folder.filePath("Page.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { property string title }\n");
        file.close();
        const QUrl source = QUrl::fromLocalFile(file.fileName());
        const auto page = [source](const QString& title, QSize size, bool replace) {
            return KeyedWindows::Kind{title, size, source, [title] { return QVariantMap{{"title", title}}; }, replace};
        };
        windows.define("settings", page("Tavro Settings", {720, 560}, true));
        windows.define("setup", page("Welcome to Tavro", {640, 620}, false));
        windows.define("notes", page("What's New", {520, 560}, false));
    }
    void TearDown() override { PrompterHost::makePanel = nullptr; }

    void showPrompter() {
        prompter.show();
        clock.advance(std::chrono::milliseconds(0));
        ASSERT_TRUE(prompter.shown());
    }
    // Closes a window as its close button does and lets it go.
    void closeWindow(const QString& key) {
        windows.close(key);
        clock.advance(std::chrono::milliseconds(0));
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("Tavro.conf")};
    Prompter prompter{defaults};
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    KeyedWindows windows{prompter, *engine};
    FakePanel* panel = nullptr;
};

}  // namespace

TEST_F(Windows, OneWindowPerKeyReplacedOrBroughtForwardAsTheKeySays) {
    windows.present("settings");
    QPointer<platform::KeyedWindow> first = windows.window("settings");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), "Tavro Settings");
    EXPECT_EQ(first->size(), QSize(720, 560));
    EXPECT_EQ(first->color(), QColor(0x0C, 0x0C, 0x0E));
    EXPECT_EQ(first->loadErrors(), "");
    ASSERT_TRUE(testsupport::runUntil([&] { return first->isExposed(); }));
    // The page says what the window is.
    auto* title = first->rootObject();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("title").toString(), "Tavro Settings");

    windows.present("settings");
    testsupport::drainEvents();
    EXPECT_FALSE(first) << "the first settings window is closed and let go";
    ASSERT_NE(windows.window("settings"), nullptr);

    windows.present("setup");
    platform::KeyedWindow* setup = windows.window("setup");
    windows.present("setup");
    EXPECT_EQ(windows.window("setup"), setup);
    EXPECT_EQ(windows.keys(), (QStringList{"settings", "setup"}));
    EXPECT_EQ(setup->size(), QSize(640, 620));
    EXPECT_TRUE(windows.bringForward("setup"));
    EXPECT_FALSE(windows.bringForward("notes"));
}

TEST_F(Windows, TheProgramIsARegularApplicationWhileAnyWindowIsOpen) {
    QSignalSpy changes(&windows, &KeyedWindows::policyChanged);
    EXPECT_EQ(windows.policy(), KeyedWindows::Policy::accessory);
    windows.present("settings");
    EXPECT_EQ(windows.policy(), KeyedWindows::Policy::regular);
    // Replacing the only window keeps the state; nothing flickers.
    windows.present("settings");
    testsupport::drainEvents();
    EXPECT_EQ(windows.policy(), KeyedWindows::Policy::regular);
    EXPECT_EQ(changes.count(), 1);

    windows.present("notes");
    closeWindow("settings");
    EXPECT_EQ(windows.policy(), KeyedWindows::Policy::regular);
    closeWindow("notes");
    EXPECT_EQ(windows.policy(), KeyedWindows::Policy::accessory);
    EXPECT_TRUE(windows.keys().isEmpty());
}

TEST_F(Windows, OutsideACallTheFirstWindowHidesThePrompterAndTheLastBringsItBackOnce) {
    showPrompter();
    windows.present("settings");
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(prompter.shown());
    EXPECT_TRUE(windows.comesBack());

    // A replacement neither brings it back nor forgets it.
    windows.present("settings");
    testsupport::drainEvents();
    EXPECT_FALSE(prompter.shown());
    EXPECT_TRUE(windows.comesBack());

    windows.present("notes");
    closeWindow("settings");
    EXPECT_FALSE(prompter.shown()) << "one window is still open";
    closeWindow("notes");
    EXPECT_TRUE(prompter.shown());
    EXPECT_FALSE(windows.comesBack());

    // Without a hidden prompter, closing the last window opens nothing.
    prompter.hide();
    clock.advance(std::chrono::seconds(1));
    windows.present("notes");
    closeWindow("notes");
    EXPECT_FALSE(prompter.shown());
}

TEST_F(Windows, DuringACallAWindowOverThePanelMovesBelowIt) {
    showPrompter();
    prompter.setActive(true);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A deep panel at the top centre that a centred window overlaps.
    panel->current = QRectF(screen.center().x() - 400, screen.top(), 800, screen.height() / 2 - 100);

    windows.present("settings");
    platform::KeyedWindow* settings = windows.window("settings");
    ASSERT_NE(settings, nullptr);
    QRect centred(QPoint(), QSize(720, 560));
    centred.moveCenter(screen.center());
    EXPECT_EQ(settings->framePosition().x(), centred.x());
    EXPECT_EQ(settings->framePosition().y(), int(panel->current.bottom() + 14));
    EXPECT_TRUE(prompter.shown()) << "the prompter stays during a call";
    EXPECT_FALSE(windows.comesBack());

    // A shallow panel leaves a centred window where it is.
    panel->current = QRectF(screen.center().x() - 200, screen.top(), 400, 40);
    windows.present("notes");
    platform::KeyedWindow* notes = windows.window("notes");
    QRect centredNotes(QPoint(), QSize(520, 560));
    centredNotes.moveCenter(screen.center());
    EXPECT_EQ(notes->framePosition(), centredNotes.topLeft());
    prompter.setActive(false);
}

TEST(WindowClearance, TheWindowTopGoesFourteenBelowThePanelWithinTheVisibleArea) {
    const QList<WindowClearance::Screen> screens = {
        {QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875)},
        {QRectF(1440, 0, 1920, 1080), QRectF(1440, 0, 1920, 1080)},
    };
    const QRectF panel(420, 0, 600, 160);
    // Overlapping: moved to 160 + 14, x kept.
    EXPECT_EQ(WindowClearance::makeWay(QRectF(360, 100, 720, 560), panel, screens), QPointF(360, 174));
    // Too tall for that: its bottom stops at the visible bottom, 900.
    EXPECT_EQ(WindowClearance::makeWay(QRectF(400, 50, 640, 820), panel, screens), QPointF(400, 80));
    // Not overlapping: left where it is.
    EXPECT_EQ(WindowClearance::makeWay(QRectF(360, 300, 720, 560), panel, screens), std::nullopt);
    // A panel on the second screen uses that screen's visible area.
    const QRectF right(2100, 0, 600, 200);
    EXPECT_EQ(WindowClearance::makeWay(QRectF(2040, 100, 720, 560), right, screens), QPointF(2040, 214));
    EXPECT_EQ(WindowClearance::makeWay(QRectF(2040, 100, 720, 1000), right, screens), QPointF(2040, 80));
    // A panel on no screen: nothing moves.
    EXPECT_EQ(WindowClearance::makeWay(QRectF(0, 0, 100, 100), QRectF(-500, -500, 10, 10), screens), std::nullopt);
}
