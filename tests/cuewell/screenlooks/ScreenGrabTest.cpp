#include "Cuewell/prompter/views/ScreenGrab.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "FakeBackEnds.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>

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
    return QImage::fromData(look.jpeg(), "JPEG");
}

TEST(ScreenGrab, TheWholeScreenIsTakenAt1280PixelsWideWithAGreyThumbnail) {
    PaintedScreen screen(QStringLiteral("#ff0000"));
    ASSERT_TRUE(screen.painted());
    const auto look = ScreenGrab::take();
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

TEST(ScreenGrab, TheProgramsOwnWindowsAreHiddenForTheLookAndShownAgain) {
    PaintedScreen screen(QStringLiteral("#0000ff"));
    ASSERT_TRUE(screen.painted());
    OwnWindow own;
    own.setFlag(Qt::FramelessWindowHint);
    own.setGeometry(QGuiApplication::primaryScreen()->geometry());
    own.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return own.isExposed(); }));
    testsupport::drainEvents();

    const auto look = ScreenGrab::take();
    ASSERT_TRUE(look.ok()) << look.error().message.toStdString();
    EXPECT_TRUE(own.isVisible());
    const QImage picture = decoded(*look);
    const QColor middle = picture.pixelColor(640, picture.height() / 2);
    EXPECT_LT(middle.green(), 60) << middle.name().toStdString();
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
    clock.advance(0ms);
    ASSERT_TRUE(prompter.active());
    ASSERT_EQ(prompter.screenLooks().shots(), 1) << prompter.status().value_or(QString()).toStdString();
    EXPECT_EQ(QFileInfo(shotFile(1)).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    clock.advance(4s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().second, QStringList{shotFile(1)});

    screen.paint(QStringLiteral("#e0e0e0"));
    clock.advance(4s);
    EXPECT_EQ(prompter.screenLooks().shots(), 2);
    EXPECT_TRUE(QFileInfo::exists(shotFile(2)));
    clock.advance(8s);
    EXPECT_EQ(sent.size(), 1);
    clock.advance(4s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.back().second, QStringList{shotFile(2)});

    // The screen stays as it is: nothing more is written or sent.
    const QDateTime written = QFileInfo(shotFile(2)).lastModified();
    clock.advance(20s);
    EXPECT_EQ(prompter.screenLooks().shots(), 2);
    EXPECT_FALSE(QFileInfo::exists(shotFile(0)));
    EXPECT_EQ(QFileInfo(shotFile(2)).lastModified(), written);
    EXPECT_EQ(sent.size(), 2);
}

}  // namespace
