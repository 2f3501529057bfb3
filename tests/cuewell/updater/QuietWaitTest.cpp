// The wait for a quiet moment on virtual time: a staged release asks the
// host's busy hook, announces itself once when something other than a call
// holds it, and installs (swapping the test's tree for real) when nothing
// holds it, or when the user asked for it and no call runs.

#include "UpdaterFixture.h"

#include "Cuewell/updater/BundleSignature.h"
#include "Cuewell/updater/BundleSwap.h"

#include <cerrno>

using namespace std::chrono_literals;

namespace {

using Kind = Updater::Phase::Kind;

// The system's renames, but each exchange fails as a bundle folder that
// cannot be written to would make it fail, while `failing` holds.
class RefusingRenames : public platform::FolderRenames {
public:
    bool failing = true;
    platform::Outcome<platform::PosixError> exchange(const QString& first, const QString& second) override {
        if (failing) {
            return platform::PosixError::of(EACCES);
        }
        return FolderRenames::exchange(first, second);
    }
};

class QuietWait : public UpdaterFixture {
protected:
    // A staged 2.0 over the test's 1.0 tree, the busy hook answering
    // `reason` and counting its asks.
    void stage(platform::FolderRenames* renames = nullptr) {
        publish(release("2.0"), "2.0");
        updater = std::make_unique<Updater>(
            defaults, Updater::Origin{std::nullopt, InstalledBundle{running, "1.0"}, {key.publicKey}, renames});
        updater->restart = [this] { ++restarts; };
        updater->busyWith = [this] {
            ++asks;
            return reason;
        };
        updater->onWaiting = [this](const Updater::Release& release) { announced.append(release.version); };
        updater->onInstalling = [this](const Updater::Release& release) { installing.append(release.version); };
        updater->onInstallFailed = [this](const Updater::Release& release, const QString& why) {
            failed.append(release.version + ": " + why);
        };
        ASSERT_TRUE(checkAndSettle());
    }
    Kind kind() const { return updater->phase()->kind; }
    // Moves virtual time in steps of 0.1 s until the restart comes; how
    // long it took, or none within `limit`.
    std::optional<platform::Milliseconds> restartWithin(platform::Milliseconds limit) {
        for (platform::Milliseconds passed{0}; passed <= limit; passed += 100ms) {
            if (restarts > 0) {
                return passed;
            }
            clock.advance(100ms);
        }
        return std::nullopt;
    }
    QString installedVersion() const { return BundleSignature::version(running); }

    std::optional<QString> reason;
    int asks = 0;
    QStringList announced;
    QStringList installing;
    QStringList failed;
};

TEST_F(QuietWait, NothingBusyInstallsAtOnceAndKeepsTheOldTreeForTheNextStart) {
    const auto before = releases::snapshot(QDir(running).filePath("Contents"));
    stage();
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(kind(), Kind::installing);
    EXPECT_EQ(announced, QStringList());
    EXPECT_EQ(installing, QStringList{"2.0"});
    EXPECT_FALSE(log().contains("waits"));
    EXPECT_TRUE(log().contains("update 2.0 installed; restarting"));
    EXPECT_EQ(defaults.string("cuewell.updatedFrom"), "1.0");
    EXPECT_EQ(installedVersion(), "2.0");
    EXPECT_EQ(releases::stagingFolders(path("installed")), QStringList());
    // The old tree stays until the restarted program removes it.
    EXPECT_EQ(releases::snapshot(QDir(running).filePath(BundleSwap::outgoingName())), before);

    Updater next(defaults, {std::nullopt, InstalledBundle{running, "2.0"}, {key.publicKey}});
    next.start();
    EXPECT_FALSE(QFileInfo::exists(QDir(running).filePath(BundleSwap::outgoingName())));
    EXPECT_EQ(next.justUpdated(), "1.0");
    EXPECT_FALSE(defaults.contains("cuewell.updatedFrom"));
}

TEST_F(QuietWait, ACallThroughoutIsNeverAnnouncedAndLogsOnceATenSecondAsk) {
    reason = Updater::callRunning();
    stage();
    clock.advance(35s);
    EXPECT_EQ(asks, 4);  // at 0, 10, 20 and 30 s
    EXPECT_EQ(log().count("update 2.0 waits: a call is running"), 4);
    EXPECT_EQ(kind(), Kind::waiting);
    EXPECT_EQ(announced, QStringList());
    EXPECT_EQ(installedVersion(), "1.0");

    // The call ends; the ask at 40 s installs.
    reason.reset();
    clock.advance(4900ms);
    EXPECT_EQ(restarts, 0);
    clock.advance(100ms);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(asks, 5);
    EXPECT_EQ(announced, QStringList());
    EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(QuietWait, AnOpenWindowIsAnnouncedOnceAndAskedAboutEveryTenSeconds) {
    reason = "Tavro Settings is open";
    stage();
    clock.advance(30s);
    EXPECT_EQ(asks, 4);
    EXPECT_EQ(announced, QStringList{"2.0"});
    EXPECT_EQ(log().count("update 2.0 waits: Tavro Settings is open"), 4);
    reason.reset();
    EXPECT_EQ(restartWithin(10s).has_value(), true);
    EXPECT_EQ(announced, QStringList{"2.0"});
}

TEST_F(QuietWait, UpdateNowWithThePrompterOpenInstallsWithinASecond) {
    reason = "the prompter is open";
    stage();
    clock.advance(3200ms);
    updater->updateNow();
    const auto took = restartWithin(10s);
    ASSERT_TRUE(took.has_value());
    EXPECT_LE(*took, 1s);
    EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(QuietWait, UpdateNowDuringACallAsksEveryHalfSecondAndWaitsForTheCall) {
    reason = Updater::callRunning();
    stage();
    clock.advance(2s);
    updater->updateNow();
    const int asked = asks;
    // The slice under way and one more, then an ask every 0.5 s.
    clock.advance(1s);
    EXPECT_EQ(asks, asked + 1);
    clock.advance(5s);
    EXPECT_EQ(asks, asked + 11);
    EXPECT_EQ(log().count("update 2.0 waits: a call is running"), asks);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(kind(), Kind::waiting);

    reason.reset();
    const auto took = restartWithin(1s);
    ASSERT_TRUE(took.has_value());
    EXPECT_LE(*took, 500ms);
}

TEST_F(QuietWait, AFailedSwapKeepsTheTreeAndTheAskToUpdateNow) {
    RefusingRenames renames;
    reason = "Tavro Settings is open";
    const auto before = releases::snapshot(running);
    stage(&renames);
    updater->updateNow();
    clock.advance(1s);
    ASSERT_EQ(kind(), Kind::failed);
    const QString sentence =
        "the installed app couldn't be replaced (" + platform::PosixError::of(EACCES).description() + ")";
    EXPECT_EQ(updater->phase()->message, sentence);
    EXPECT_TRUE(log().contains("update 2.0 failed: " + sentence));
    EXPECT_EQ(installing, QStringList{"2.0"});
    EXPECT_EQ(failed, QStringList{"2.0: " + sentence}) << "the host learns the install ended, and why";
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(defaults.contains("cuewell.updatedFrom"));
    EXPECT_EQ(releases::snapshot(running), before);
    EXPECT_EQ(releases::stagingFolders(path("installed")), QStringList());

    // The next check fetches the release again; the user's ask still holds,
    // so the open window no longer holds it back.
    renames.failing = false;
    const int announcedBefore = int(announced.size());
    clock.advance(Updater::checkInterval);
    updater->check();
    ASSERT_TRUE(settle());
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(failed.size(), 1) << "a swap that works tells of no failure";
    EXPECT_EQ(int(announced.size()), announcedBefore);
    EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(QuietWait, TheWaitEndsWithTheUpdater) {
    reason = Updater::callRunning();
    stage();
    const int asked = asks;
    updater.reset();
    clock.advance(30s);
    EXPECT_EQ(asks, asked);
    EXPECT_EQ(installedVersion(), "1.0");
}

TEST(JustUpdated, ReportsAnOlderVersionOnceAndForgetsTheKey) {
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath("defaults.ini"));
    struct Case {
        const char* what;
        std::optional<QString> stored;
        std::optional<QString> reported;
    };
    const QList<Case> cases = {
        {"missing", std::nullopt, std::nullopt},
        {"the running version", QString("2.0"), std::nullopt},
        {"an older one", QString("1.9"), QString("1.9")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.stored) {
            defaults.set("cuewell.updatedFrom", *test.stored);
        }
        Updater updater(defaults, {std::nullopt, InstalledBundle{{}, "2.0"}, {}});
        EXPECT_EQ(updater.justUpdated(), test.reported);
        EXPECT_FALSE(defaults.contains("cuewell.updatedFrom"));
        EXPECT_EQ(updater.justUpdated(), std::nullopt);
    }
}

}  // namespace
