// The desktop facilities on the test run's X server and session bus: the
// active window's full-screen state as a window manager announces it, the
// pointer read on the watch's timer while it moves, left clicks in the
// program's windows, showing a file in a file manager with the folder as
// the fallback, and the desktop's application for folders.

#include "Platform/app/XcbRequests.h"
#include "Platform/desktop/ActiveWindow.h"
#include "Platform/desktop/ActiveWindowWatch.h"
#include "Platform/desktop/DesktopWatch.h"
#include "Platform/desktop/FileManager.h"
#include "fakes/filemanager/FakeFileManager.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xtest.h>

using namespace std::chrono_literals;

namespace {

// Sets a property of 32-bit values as the window manager would.
void setProperty(xcb_window_t window, const char* name, xcb_atom_t type, const QList<uint32_t>& values) {
    xcb_connection_t* c = platform::xcb::connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, platform::xcb::atom(c, name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
    xcb_flush(c);
}

void dropProperty(xcb_window_t window, const char* name) {
    xcb_connection_t* c = platform::xcb::connection();
    xcb_delete_property(c, window, platform::xcb::atom(c, name));
    xcb_flush(c);
}

class ActiveWindowState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(platform::xcb::connection(), nullptr) << "the test needs the X server";
        window.resize(200, 100);
        window.show();
        root = platform::xcb::rootWindow(platform::xcb::connection());
    }
    void TearDown() override { dropProperty(root, "_NET_ACTIVE_WINDOW"); }

    xcb_atom_t atom(const char* name) { return platform::xcb::atom(platform::xcb::connection(), name); }
    void activate(xcb_window_t id) { setProperty(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {id}); }

    QWindow window;
    xcb_window_t root = 0;
};

}  // namespace

TEST_F(ActiveWindowState, OnlyAFullScreenActiveWindowCounts) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    EXPECT_FALSE(platform::ActiveWindow::fullScreen()) << "no window manager has named an active window";

    activate(id);
    setProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {atom("_NET_WM_STATE_ABOVE")});
    EXPECT_FALSE(platform::ActiveWindow::fullScreen());

    setProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_FULLSCREEN")});
    EXPECT_TRUE(platform::ActiveWindow::fullScreen());

    // Another window becomes active; the full-screen one is behind it.
    QWindow other;
    other.resize(100, 100);
    other.show();
    activate(static_cast<xcb_window_t>(other.winId()));
    EXPECT_FALSE(platform::ActiveWindow::fullScreen());

    activate(XCB_WINDOW_NONE);
    EXPECT_FALSE(platform::ActiveWindow::fullScreen());
}

// Window managers write the active window again as they finish an
// activation; only a change to another window is told, with that window.
TEST_F(ActiveWindowState, TheWatchTellsEachWindowComingForwardOnce) {
    platform::ActiveWindowWatch watch;
    QSignalSpy told(&watch, &platform::ActiveWindowWatch::activated);
    const auto id = static_cast<xcb_window_t>(window.winId());
    QWindow other;
    other.resize(100, 100);
    other.show();
    const auto otherId = static_cast<xcb_window_t>(other.winId());

    // Each change is read back as the window manager left it, so the test
    // waits for one to be told before it makes the next.
    activate(id);
    ASSERT_TRUE(testsupport::runUntil([&] { return told.size() == 1; }));
    activate(id);
    activate(otherId);
    ASSERT_TRUE(testsupport::runUntil([&] { return told.size() == 2; }));
    activate(otherId);
    activate(XCB_WINDOW_NONE);
    activate(id);
    ASSERT_TRUE(testsupport::runUntil([&] { return told.size() == 3; }));
    activate(id);
    // A last change the test can wait for, so every write before it has
    // been read.
    activate(otherId);
    ASSERT_TRUE(testsupport::runUntil([&] { return told.size() >= 4; }));
    testsupport::drainEvents();
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told.at(0).at(0).value<quint32>(), id);
    EXPECT_EQ(told.at(1).at(0).value<quint32>(), otherId);
    EXPECT_EQ(told.at(2).at(0).value<quint32>(), id);
    EXPECT_EQ(told.at(3).at(0).value<quint32>(), otherId);
}

TEST(DesktopWatching, ThePointerIsReadOnTheTimerAndOnlyARealMoveIsReported) {
    testsupport::FakeClock clock;
    QCursor::setPos(300, 200);
    platform::DesktopWatch watch;
    QSignalSpy moves(&watch, &platform::DesktopWatch::pointerMoved);
    watch.start();
    watch.start();
    clock.advance(platform::DesktopWatch::pollEvery);
    EXPECT_EQ(moves.count(), 0) << "the pointer has not moved";

    QCursor::setPos(640, 12);
    clock.advance(platform::DesktopWatch::pollEvery);
    ASSERT_EQ(moves.count(), 1) << "two starts poll on one timer";
    EXPECT_EQ(moves.at(0).at(0).toPointF(), QPointF(640, 12));
    EXPECT_EQ(platform::DesktopWatch::pointer(), QPointF(640, 12));
    clock.advance(platform::DesktopWatch::pollEvery * 3);
    EXPECT_EQ(moves.count(), 1);
}

// The X server tells raw pointer motion, so the pointer is read only while
// it moves: a still pointer stops the timer (an idle program does not wake
// for it), and a real move (XTest, as a hand makes one) starts it again and
// is reported.
TEST(DesktopWatching, AStillPointerIsNotReadUntilItMovesAgain) {
    testsupport::FakeClock clock;
    QCursor::setPos(300, 200);
    platform::DesktopWatch watch;
    QSignalSpy moves(&watch, &platform::DesktopWatch::pointerMoved);
    watch.start();
    EXPECT_TRUE(watch.reading());
    clock.advance(platform::DesktopWatch::pollEvery * platform::DesktopWatch::stillReadings);
    ASSERT_FALSE(watch.reading()) << "a still pointer is still read";

    xcb_connection_t* c = platform::xcb::connection();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, platform::xcb::rootWindow(c), 520, 330, 0);
    xcb_flush(c);
    ASSERT_TRUE(testsupport::runUntil([&] { return moves.count() == 1; })) << "the move was not seen";
    EXPECT_EQ(moves.at(0).at(0).toPointF(), QPointF(520, 330));
    EXPECT_TRUE(watch.reading());
    clock.advance(platform::DesktopWatch::pollEvery * platform::DesktopWatch::stillReadings);
    EXPECT_FALSE(watch.reading());
    EXPECT_EQ(moves.count(), 1);
}

TEST(DesktopWatching, ALeftPressInAWindowOfTheProgramIsOneClick) {
    platform::DesktopWatch watch;
    QSignalSpy presses(&watch, &platform::DesktopWatch::leftPressed);
    watch.start();
    QWindow window;
    window.resize(100, 100);
    window.show();
    const auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    press(Qt::RightButton);
    EXPECT_EQ(presses.count(), 0);
    press(Qt::LeftButton);
    EXPECT_EQ(presses.count(), 1);
}

namespace {

// Reveals the log; the folder fallback answers `opens` and is recorded.
class Reveal : public ::testing::Test {
protected:
    platform::FileManager::Revealed reveal(bool opens = true) {
        return testsupport::await(platform::FileManager::reveal(QStringLiteral("/tmp/state/Tavro/app.log"),
                                                                [this, opens](const QUrl& folder) {
                                                                    folders.append(folder);
                                                                    return opens;
                                                                }));
    }
    QList<QUrl> folders;
};

}  // namespace

TEST_F(Reveal, TheFileManagerOnTheBusShowsTheFileSelected) {
    fakes::FakeFileManager manager;
    ASSERT_TRUE(manager.isServing());
    EXPECT_EQ(reveal(), platform::FileManager::Revealed::selected);
    EXPECT_EQ(manager.shown, QList<QStringList>{{"file:///tmp/state/Tavro/app.log"}});
    EXPECT_TRUE(folders.isEmpty());
}

TEST_F(Reveal, WithoutAFileManagerTheFolderOpensAndAFailureIsSaid) {
    EXPECT_EQ(reveal(), platform::FileManager::Revealed::folderOpened);
    EXPECT_EQ(folders, QList<QUrl>{QUrl::fromLocalFile("/tmp/state/Tavro")});
    EXPECT_EQ(reveal(false), platform::FileManager::Revealed::failed);
}

namespace {

// The desktop's application for folders, asked of a fake `xdg-mime` first
// on the search path, or of the real one over mime lists in the test's home.
class FolderHandler : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath = qgetenv("PATH");
        applications = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/applications");
        mimeList = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/mimeapps.list");
        ASSERT_TRUE(QDir().mkpath(applications));
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        QFile::remove(applications + QStringLiteral("/files.desktop"));
        QFile::remove(mimeList);
    }
    // Puts first on the search path an `xdg-mime` that prints `answer` and
    // ends with `code`.
    void fakeTool(const QByteArray& answer, int code) {
        QFile script(tools.filePath(QStringLiteral("xdg-mime")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$*\" = 'query default inode/directory' ] || exit 2\nprintf '" + answer +
                     "'\nexit " + QByteArray::number(code) + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    }
    void install(const QByteArray& text, const QString& file) {
        QFile entry(file);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(text);
    }
    void installFiles() {
        install("[Desktop Entry]\nType=Application\nName=Files\nExec=files %U\nMimeType=inode/directory;\n",
                applications + QStringLiteral("/files.desktop"));
    }
    static QString handler() { return testsupport::await(platform::FileManager::folderHandler()); }

    QTemporaryDir tools;
    QByteArray savedPath;
    QString applications;
    QString mimeList;
};

}  // namespace

TEST_F(FolderHandler, OnlyAnInstalledApplicationTheToolNamesCounts) {
    installFiles();
    struct Case {
        QByteArray answer;
        int code;
        QString handler;
    };
    const QList<Case> cases{
        {"files.desktop\\n", 0, QStringLiteral("files.desktop")},
        {"", 0, QString()},
        {"\\n", 0, QString()},
        {"gone.desktop\\n", 0, QString()},
        {"files.desktop\\n", 1, QString()},
    };
    for (const Case& each : cases) {
        fakeTool(each.answer, each.code);
        EXPECT_EQ(handler(), each.handler) << each.answer.toStdString() << " " << each.code;
    }
}

TEST_F(FolderHandler, WithoutTheToolNoApplicationIsKnown) {
    installFiles();
    qputenv("PATH", QFile::encodeName(tools.path()));
    EXPECT_EQ(handler(), QString());
}

TEST_F(FolderHandler, TheRealToolReadsTheDesktopsMimeList) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty());
    EXPECT_EQ(handler(), QString());
    install("[Default Applications]\ninode/directory=files.desktop\n", mimeList);
    EXPECT_EQ(handler(), QString());
    installFiles();
    EXPECT_EQ(handler(), QStringLiteral("files.desktop"));
}
