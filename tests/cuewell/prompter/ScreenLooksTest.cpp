#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "FakeBackEnds.h"
#include "Platform/defaults/Defaults.h"
#include "support/Await.h"
#include "support/FakeClock.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using promptertests::FakeBackEnds;

namespace {

// A screen the test paints by hand: its grey level, or a failure.
struct FakeScreen {
    int grey = 100;
    std::optional<QString> failure;
    int looks = 0;

    PrompterHost::ScreenLook look() const {
        const int shade = grey;
        return {QByteArray(ScreenLooks::thumbWidth * ScreenLooks::thumbHeight, char(shade)),
                [shade]() -> QCoro::Task<QByteArray> { co_return QByteArray("jpeg ") + QByteArray::number(shade); }};
    }
};

class ScreenLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrompterHost::grabScreen = [this]() -> QCoro::Task<platform::Result<PrompterHost::ScreenLook>> {
            ++screen.looks;
            if (screen.failure) {
                co_return platform::fail(*screen.failure);
            }
            co_return screen.look();
        };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.setListen(false);
        looks().send = [this](const QString& instruction, const QStringList& images) {
            sent.append({instruction, images});
        };
    }
    void TearDown() override { PrompterHost::grabScreen = nullptr; }

    ScreenLooks& looks() { return prompter.screenLooks(); }
    QString shotFile(int digit) const {
        return QDir(prompter.workingFolder()).filePath(QStringLiteral("screen-%1.jpg").arg(digit));
    }
    QByteArray contents(int digit) const {
        QFile file(shotFile(digit));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void begin() {
        prompter.start();
        clock.advance(0ms);
        ASSERT_TRUE(prompter.active());
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeBackEnds fakes;
    Prompter prompter{defaults};
    FakeScreen screen;
    QList<std::pair<QString, QStringList>> sent;
};

TEST_F(ScreenLooksTest, ThumbnailsDifferByTheirMeanDistanceAndFullyWhenTheyCannotBeCompared) {
    EXPECT_DOUBLE_EQ(ScreenLooks::difference({}, {}), 1.0);
    EXPECT_DOUBLE_EQ(ScreenLooks::difference(QByteArray(4, 0), QByteArray(5, 0)), 1.0);
    EXPECT_DOUBLE_EQ(ScreenLooks::difference(QByteArray(4, 10), QByteArray(4, 10)), 0.0);
    EXPECT_DOUBLE_EQ(ScreenLooks::difference(QByteArray(2, 0), QByteArray(2, char(255))), 1.0);
    EXPECT_DOUBLE_EQ(ScreenLooks::difference(QByteArray("\x00\x00", 2), QByteArray("\x33\x00", 2)), 0.1);
}

TEST_F(ScreenLooksTest, AScreenThatChangedAndCameToRestIsCommentedNeverWithinTwelveSeconds) {
    begin();
    ASSERT_TRUE(looks().watching());
    EXPECT_EQ(contents(1), QByteArray("jpeg 100"));
    EXPECT_TRUE(looks().screenMoved());

    clock.advance(4s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().first, QStringLiteral("→ SCREEN"));
    EXPECT_EQ(sent.front().second, QStringList{shotFile(1)});

    screen.grey = 200;
    clock.advance(4s);
    EXPECT_EQ(contents(2), QByteArray("jpeg 200"));
    clock.advance(4s);  // 8 s after the comment
    clock.advance(4s);  // 12 s: not more than 12
    EXPECT_EQ(sent.size(), 1);
    clock.advance(4s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.back().second, QStringList{shotFile(2)});
}

TEST_F(ScreenLooksTest, AnUnchangedOrSlightlyChangedScreenWritesNothingAndIsNotCommentedTwice) {
    begin();
    clock.advance(4s);
    ASSERT_EQ(sent.size(), 1);
    screen.grey = 105;  // 5/255 apart: the same screen
    clock.advance(40s);
    EXPECT_EQ(looks().shots(), 1);
    EXPECT_FALSE(QFileInfo::exists(shotFile(2)));
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(screen.looks, 12);
}

TEST_F(ScreenLooksTest, AScreenThatKeepsChangingIsNeverCommentedByTheWatcher) {
    begin();
    for (int look = 0; look < 8; ++look) {
        screen.grey = look % 2 == 0 ? 20 : 220;
        clock.advance(4s);
    }
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ScreenLooksTest, ThreeFilesAreUsedInTurnPrivatelyInAPrivateFolder) {
    begin();
    for (int grey : {150, 0, 250}) {
        screen.grey = grey;
        clock.advance(4s);
    }
    EXPECT_EQ(looks().shots(), 4);
    EXPECT_EQ(contents(1), QByteArray("jpeg 250"));
    EXPECT_EQ(contents(2), QByteArray("jpeg 150"));
    EXPECT_EQ(contents(0), QByteArray("jpeg 0"));
    EXPECT_EQ(looks().shot()->path, shotFile(1));
    for (int digit : {0, 1, 2}) {
        EXPECT_EQ(QFileInfo(shotFile(digit)).permissions() & 0x7777,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser)
            << digit;
    }
    EXPECT_EQ(QFileInfo(prompter.workingFolder()).permissions() & 0x0077, QFileDevice::Permissions());
}

TEST_F(ScreenLooksTest, AFailedLookIsReportedOnceUntilALookSucceedsAgain) {
    screen.failure = QStringLiteral("the screen reads as black here");
    begin();
    const QString refused =
        QStringLiteral("Helvane can't look at the screen in this session: the screen reads as black here");
    EXPECT_EQ(prompter.status(), refused);
    prompter.setStatus(std::nullopt);
    clock.advance(8s);
    EXPECT_EQ(prompter.status(), std::nullopt);

    screen.failure.reset();
    clock.advance(4s);
    EXPECT_EQ(looks().shots(), 1);
    screen.failure = QStringLiteral("the screen reads as black here");
    clock.advance(4s);
    EXPECT_EQ(prompter.status(), refused);
}

TEST_F(ScreenLooksTest, TheUserAsksForACommentWhateverTheWatchAndOnlyInACall) {
    prompter.setWatch(false);
    begin();
    EXPECT_EQ(screen.looks, 0);
    looks().commentOnScreen();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(
        sent.front().first,
        QStringLiteral("→ SCREEN (the user asked: comment on what is on screen now; always answer, at most 25 words)"));
    EXPECT_EQ(sent.front().second, QStringList{shotFile(1)});

    // A failed forced look sends the older picture.
    screen.failure = QStringLiteral("no screen");
    prompter.commentOnScreen();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.back().second, QStringList{shotFile(1)});

    prompter.setMode(PrompterMode::script);
    prompter.commentOnScreen();
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(ScreenLooksTest, WithoutAnyLookTheUserIsToldTheScreenCouldNotBeSeen) {
    prompter.setWatch(false);
    screen.failure = QStringLiteral("no screen");
    begin();
    looks().commentOnScreen();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(prompter.status(), QStringLiteral("Helvane couldn't take a look at the screen yet."));
}

TEST_F(ScreenLooksTest, AFreshShotIsAttachedOnlyWhenTheAISawSomethingElse) {
    begin();
    EXPECT_EQ(looks().freshShot(), QStringList{shotFile(1)});
    EXPECT_TRUE(looks().freshShot().isEmpty());
    screen.grey = 180;
    clock.advance(4s);
    EXPECT_EQ(looks().freshShot(), QStringList{shotFile(2)});

    prompter.setWatch(false);
    EXPECT_FALSE(looks().watching());
    EXPECT_TRUE(looks().freshShot().isEmpty());
}

TEST(ScreenLooksOnAFullDisk, TheOldLookStaysWholeAndTheFailureIsSaid) {
    const QByteArray oldLook = "the look before";
    const struct {
        const char* what;
        bool before;
        // Room left on the disk once filled, and the size of the new look.
        qint64 room;
        qsizetype picture;
    } cases[] = {
        {"no look before, no room", false, 0, 100},
        {"an old look, no room", true, 0, 100},
        // The disk takes the first pages of the new look.
        {"an old look, a larger look than the room", true, 8192, 64 * 1024},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        testsupport::FullDisk disk(folder.path(), 256 * 1024);
        if (!disk.mounted()) {
            GTEST_SKIP() << "mounting a small file system needs root";
        }
        const QString look = folder.filePath(QStringLiteral("screen-1.jpg"));
        if (c.before) {
            QFile file(look);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(oldLook) == oldLook.size());
        }
        ASSERT_TRUE(disk.fill(c.room)) << c.what;
        const QByteArray picture(c.picture, 'j');
        PrompterHost::grabScreen = [&picture]() -> QCoro::Task<platform::Result<PrompterHost::ScreenLook>> {
            co_return PrompterHost::ScreenLook{
                QByteArray(ScreenLooks::thumbWidth * ScreenLooks::thumbHeight, char(100)),
                [&picture]() -> QCoro::Task<QByteArray> { co_return picture; }};
        };
        const auto forgotten = qScopeGuard([] { PrompterHost::grabScreen = nullptr; });
        QStringList said;
        ScreenLooks looks({[] { return true; }, [] { return true; }, [] { return PrompterMode::meeting; },
                           [&folder] { return folder.path(); }, [] { return true; }},
                          [&said](const QString& status) { said.append(status); }, {});

        EXPECT_FALSE(testsupport::await(looks.grabScreen(true))) << c.what;
        EXPECT_EQ(said, QStringList{PrompterStatus::noScreenLooks(PrompterHost::appName,
                                                                  QStringLiteral("No space left on device"))})
            << c.what;
        EXPECT_EQ(looks.shot(), std::nullopt) << c.what;
        EXPECT_EQ(disk.entries(), c.before ? QStringList{QStringLiteral("screen-1.jpg")} : QStringList()) << c.what;
        if (c.before) {
            QFile file(look);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), oldLook) << c.what;
        }

        disk.empty();
        EXPECT_TRUE(testsupport::await(looks.grabScreen(true))) << c.what;
        ASSERT_TRUE(looks.shot().has_value()) << c.what;
        QFile file(looks.shot()->path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), picture) << c.what;
        EXPECT_EQ(file.permissions() & 0x0077, QFileDevice::Permissions()) << c.what;
    }
}

}  // namespace
