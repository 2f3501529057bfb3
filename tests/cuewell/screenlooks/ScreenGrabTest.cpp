#include "Cuewell/prompter/views/ScreenGrab.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "FakeBackEnds.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Another program's window over the whole screen, in the colour asked for.
class PaintedScreen {
public:
    explicit PaintedScreen(const QString& colour) {
        painter_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        painter_.start(QStringLiteral(TAVRO_SCREEN_PAINTER), {colour});
        waitFor(colour);
    }
    ~PaintedScreen() {
        painter_.closeWriteChannel();
        if (!painter_.waitForFinished(5000)) {
            painter_.kill();
            painter_.waitForFinished();
        }
    }
    void paint(const QString& colour) {
        painter_.write((colour + u'\n').toLatin1());
        waitFor(colour);
    }
    bool painted() const { return painted_; }

private:
    void waitFor(const QString& colour) {
        const QByteArray line = "painted " + colour.toLatin1();
        bool found = false;
        painted_ = testsupport::runUntil(
            [&] {
                output_ += painter_.readAllStandardOutput();
                const qsizetype at = output_.indexOf(line);
                if (at >= 0) {
                    output_.remove(0, at + line.size());
                    found = true;
                }
                return found;
            },
            testsupport::realWork);
        // The window manager-less display shows what was painted once the
        // server has taken the picture; a round trip makes sure of it.
        QGuiApplication::sync();
    }

    QProcess painter_;
    QByteArray output_;
    bool painted_ = false;
};

// A window of this program, in a colour that must never be seen.
class OwnWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::green);
    }
};

QImage decoded(const PrompterHost::ScreenLook& look) {
    return QImage::fromData(QCoro::waitFor(look.jpeg()), "JPEG");
}

// One look, awaited on the event loop.
platform::Result<PrompterHost::ScreenLook> takeLook() {
    std::optional<platform::Result<PrompterHost::ScreenLook>> look;
    // The coroutine's captures live in this lambda, which outlives it.
    const auto take = [&look]() -> QCoro::Task<> {
        QCoro::Task<platform::Result<PrompterHost::ScreenLook>> taking = ScreenGrab::take();
        look = co_await std::move(taking);
    };
    take();
    if (!testsupport::runUntil([&] { return look.has_value(); }, testsupport::realWork)) {
        return platform::fail(QStringLiteral("the look did not end"));
    }
    return *look;
}

// The map and unmap notices of one window of this program, read on an X
// connection of the test's own.
class MapWatch {
public:
    explicit MapWatch(const QWindow& window) : connection_(xcb_connect(nullptr, nullptr)) {
        const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, xcb_window_t(window.winId()), XCB_CW_EVENT_MASK, &events);
        settle();
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // The unmap notices that came since the watch began: a round trip
    // makes sure every earlier one has arrived.
    int unmaps() {
        settle();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY) {
                ++unmaps_;
            }
            std::free(event);
        }
        return unmaps_;
    }

private:
    void settle() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    int unmaps_ = 0;
};

TEST(ScreenGrab, TheWholeScreenIsTakenAt1280PixelsWideWithAGreyThumbnail) {
    PaintedScreen screen(QStringLiteral("#ff0000"));
    ASSERT_TRUE(screen.painted());
    const auto look = takeLook();
    ASSERT_TRUE(look.ok()) << look.error().message.toStdString();
    EXPECT_EQ(look->thumb.size(), 32 * 18);
    // One colour all over gives one grey all over.
    EXPECT_EQ(look->thumb, QByteArray(32 * 18, look->thumb.front()));
    EXPECT_GT(quint8(look->thumb.front()), 40);
    const QImage picture = decoded(*look);
    const QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), int(double(screenSize.height()) * 1280 / screenSize.width()));
    const QColor middle = picture.pixelColor(640, picture.height() / 2);
    EXPECT_GT(middle.red(), 240);
    EXPECT_LT(middle.green(), 20);
}

// The program's own windows are painted out of the picture in the colour
// of hidden places, and stay on the screen the whole time.
TEST(ScreenGrab, TheProgramsOwnWindowsArePaintedOutAndNeverTakenOffTheScreen) {
    PaintedScreen screen(QStringLiteral("#0000ff"));
    ASSERT_TRUE(screen.painted());
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    OwnWindow own;
    own.setFlag(Qt::FramelessWindowHint);
    own.setGeometry(QRect(whole.topLeft(), QSize(whole.width() / 2, whole.height())));
    own.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return own.isExposed(); }));
    testsupport::drainEvents();
    MapWatch watch(own);

    const auto look = takeLook();
    ASSERT_TRUE(look.ok()) << look.error().message.toStdString();
    EXPECT_EQ(watch.unmaps(), 0);
    EXPECT_TRUE(own.isVisible());
    const QImage picture = decoded(*look);
    const QColor left = picture.pixelColor(picture.width() / 4, picture.height() / 2);
    const QColor right = picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
    EXPECT_LT(left.green() + left.blue() + left.red(), 60) << left.name().toStdString();
    EXPECT_GT(right.blue(), 200) << right.name().toStdString();
    EXPECT_LT(right.green(), 40) << right.name().toStdString();
}

// A whole look costs the GUI thread only listing the windows and storing
// the picture: a 5 ms timer never fires inside it, and the picture is read
// and encoded on workers while the event loop runs on.
TEST(ScreenGrab, ALookRunsNoEventLoopOfItsOwnOnTheGuiThread) {
    PaintedScreen screen(QStringLiteral("#306090"));
    ASSERT_TRUE(screen.painted());
    OwnWindow own;
    own.setFlag(Qt::FramelessWindowHint);
    own.setGeometry(QRect(0, 0, 300, 40));
    own.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return own.isExposed(); }));
    testsupport::drainEvents();
    MapWatch watch(own);

    bool inside = false;
    int firesInside = 0;
    int fires = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        ++fires;
        firesInside += inside ? 1 : 0;
    });
    beat.start();
    constexpr int looks = 10;
    QList<double> guiMs;
    for (int i = 0; i < looks; ++i) {
        std::optional<platform::Result<PrompterHost::ScreenLook>> look;
        QElapsedTimer spent;
        spent.start();
        inside = true;
        const auto take = [&look]() -> QCoro::Task<> {
            QCoro::Task<platform::Result<PrompterHost::ScreenLook>> taking = ScreenGrab::take();
            look = co_await std::move(taking);
        };
        take();
        inside = false;
        double ms = double(spent.nsecsElapsed()) / 1e6;
        ASSERT_TRUE(testsupport::runUntil([&] { return look.has_value(); }, testsupport::realWork));
        ASSERT_TRUE(look->ok()) << look->error().message.toStdString();
        spent.restart();
        inside = true;
        const QByteArray thumb = (*look)->thumb;
        inside = false;
        ms += double(spent.nsecsElapsed()) / 1e6;
        guiMs.append(ms);
        EXPECT_EQ(thumb.size(), 32 * 18);
    }
    EXPECT_EQ(firesInside, 0);
    EXPECT_GT(fires, 0);
    EXPECT_EQ(watch.unmaps(), 0);
    std::sort(guiMs.begin(), guiMs.end());
    std::cout << "GUI thread per look: median " << guiMs.at(looks / 2) << " ms, most " << guiMs.back() << " ms\n";
}

class ScreenWatch : public ::testing::Test {
protected:
    void SetUp() override {
        PrompterHost::grabScreen = [] { return ScreenGrab::take(); };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.setListen(false);
        prompter.screenLooks().send = [this](const QString& instruction, const QStringList& images) {
            sent.append({instruction, images});
        };
    }
    void TearDown() override { PrompterHost::grabScreen = nullptr; }

    // Moves the clock on and waits for the looks it began to end.
    void advance(std::chrono::milliseconds span) {
        clock.advance(span);
        ASSERT_TRUE(testsupport::runUntil([this] { return !prompter.screenLooks().looking(); }, testsupport::realWork));
    }

    QString shotFile(int digit) const {
        return QDir(prompter.workingFolder()).filePath(QStringLiteral("screen-%1.jpg").arg(digit));
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    promptertests::FakeBackEnds fakes;
    Prompter prompter{defaults};
    QList<std::pair<QString, QStringList>> sent;
};

TEST_F(ScreenWatch, AChangedScreenGivesANewFileAndACommentOnlyTwelveSecondsAfterTheLast) {
    PaintedScreen screen(QStringLiteral("#202020"));
    ASSERT_TRUE(screen.painted());
    prompter.start();
    advance(0ms);
    ASSERT_TRUE(prompter.active());
    ASSERT_EQ(prompter.screenLooks().shots(), 1) << prompter.status().value_or(QString()).toStdString();
    EXPECT_EQ(QFileInfo(shotFile(1)).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    advance(4s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().second, QStringList{shotFile(1)});

    screen.paint(QStringLiteral("#e0e0e0"));
    advance(4s);
    EXPECT_EQ(prompter.screenLooks().shots(), 2);
    EXPECT_TRUE(QFileInfo::exists(shotFile(2)));
    advance(8s);
    EXPECT_EQ(sent.size(), 1);
    advance(4s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.back().second, QStringList{shotFile(2)});

    // The screen stays as it is: nothing more is written or sent.
    const QDateTime written = QFileInfo(shotFile(2)).lastModified();
    advance(20s);
    EXPECT_EQ(prompter.screenLooks().shots(), 2);
    EXPECT_FALSE(QFileInfo::exists(shotFile(0)));
    EXPECT_EQ(QFileInfo(shotFile(2)).lastModified(), written);
    EXPECT_EQ(sent.size(), 2);
}

}  // namespace
