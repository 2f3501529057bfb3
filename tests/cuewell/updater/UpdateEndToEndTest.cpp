// The whole update against a real install: the test build's program,
// released with scripts/release as 0.1.0 (signed with the build's own key)
// and installed with scripts/install into a home of the test's own, and the
// same program released as 0.2.0 and offered by a feed on 127.0.0.1. A swap
// that fails leaves the install as it was; the running program itself waits
// for its quiet moment, swaps its tree, ends, and comes back from the same
// path as 0.2.0.

#include "RealInstall.h"
#include "WindowCloser.h"

#include "Cuewell/updater/BundleSwap.h"
#include "Cuewell/updater/ReleaseKeys.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "fakes/statusnotifier/TrayMenu.h"
#include "support/ProcessInfo.h"

#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <csignal>

using namespace std::chrono_literals;

namespace {

using Kind = Updater::Phase::Kind;

// An exchange that fails as in a bundle folder nobody may write to.
class ExchangeRefused : public platform::FolderRenames {
public:
    platform::Outcome<platform::PosixError> exchange(const QString&, const QString&) override {
        return platform::PosixError::of(EACCES);
    }
};

class UpdateEndToEnd : public RealInstall {
protected:
    static void SetUpTestSuite() {
        makeHome();
        made = releaseProgram(releaseFolder->filePath("0.1.0"), "0.1.0") &&
               releaseProgram(releaseFolder->filePath("0.2.0"), "0.2.0");
    }

    void SetUp() override {
        RealInstall::SetUp();
        ASSERT_TRUE(made);
        // Each test starts from a fresh install of 0.1.0.
        ASSERT_TRUE(installRelease(releaseFolder->filePath("0.1.0")));
        ASSERT_EQ(BundleSignature::version(bundle), "0.1.0");
        before = releases::snapshot(bundle);
        publish(releaseFolder->filePath("0.2.0/Cuewell.zip"), "0.2.0");
        QFile::remove(programLog());
        QFile::remove(programSettings());
    }

    // What the installed program finds in its settings at its start.
    void presetSettings(const QVariantMap& values) {
        QSettings settings(programSettings(), QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value) {
            settings.setValue(value.key(), value.value());
        }
        settings.sync();
    }
    // The installed program on the X display.
    void start(QProcess& program) {
        startInstalled(program, "xcb");
        ASSERT_TRUE(program.waitForStarted());
    }
    // The log line that matches, once the program wrote it.
    QString awaitLine(const QRegularExpression& line, std::chrono::seconds within) {
        QString found;
        testsupport::runUntil(
            [&] {
                const auto match = line.match(programLogText());
                found = match.hasMatch() ? match.captured(0) : QString();
                return !found.isEmpty();
            },
            within);
        return found;
    }
    // The processes whose program is a file of the installed tree (or of
    // its old tree, removed or not).
    QList<qint64> runningFromTheTree() const {
        QList<qint64> found;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            const QString program = QFileInfo("/proc/" + entry + "/exe").symLinkTarget();
            if (number && program.startsWith(bundle + "/")) {
                found.append(pid);
            }
        }
        return found;
    }
};

TEST_F(UpdateEndToEnd, AFailedSwapLeavesTheInstallAsItWasAndItStillStartsAsTheOldVersion) {
    ExchangeRefused renames;
    updater = std::make_unique<Updater>(
        defaults, Updater::Origin{std::nullopt, InstalledBundle::of(QDir(bundle).filePath("Contents/bin/tavro"), "dev"),
                                  ReleaseKeys::trusted(), &renames});
    updater->restart = [this] { ++restarts; };
    ASSERT_EQ(updater->current(), "0.1.0");
    ASSERT_TRUE(checkAndSettle());
    ASSERT_TRUE(updater->phase().has_value());
    ASSERT_EQ(updater->phase()->kind, Kind::failed) << updater->phase()->message.toStdString();
    const QString sentence =
        "the installed app couldn't be replaced (" + platform::PosixError::of(EACCES).description() + ")";
    EXPECT_EQ(updater->phase()->message, sentence);
    EXPECT_TRUE(log().contains("update 0.2.0 failed: " + sentence));
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(updater->current(), "0.1.0");
    EXPECT_FALSE(defaults.contains("cuewell.updatedFrom"));
    EXPECT_EQ(releases::snapshot(bundle), before);
    EXPECT_EQ(BundleSignature::teamID(bundle, ReleaseKeys::trusted()), ReleaseKeys::id(ReleaseKeys::trusted()[0]));
    EXPECT_EQ(releases::stagingFolders(data), QStringList());

    // A fresh start runs the old version and reports no update.
    presetSettings({{"cuewell.onboarded", true}});
    QProcess program;
    start(program);
    const QString started = awaitLine(QRegularExpression("Tavro \\S+ started"), testsupport::realWork);
    program.terminate();
    program.waitForFinished(30'000);
    EXPECT_FALSE(started.isEmpty());
    EXPECT_FALSE(programLogText().contains("back after the update"));
    EXPECT_EQ(BundleSignature::version(bundle), "0.1.0");
}

TEST_F(UpdateEndToEnd, TheRunningProgramWaitsSwapsEndsAndComesBackAsTheNewVersion) {
    // A user who has seen the tour, so the launch opens the settings (no AI
    // is linked) rather than the tour's scenes.
    presetSettings(
        {{"cuewell.onboarded", true},
         {"cuewell.tour.seen", QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"}},
         {"updateFeed", server.feed().toString()}});
    // The desktop's tray host, where the program's menu shows.
    fakes::FakeStatusNotifierWatcher tray;
    ASSERT_TRUE(tray.isServing());
    QProcess old;
    start(old);
    const qint64 oldPid = old.processId();

    // The feed is asked at the start (the tray menu is filled then); once
    // the release is fetched and proven, the open settings window holds it
    // back.
    const QString waits =
        awaitLine(QRegularExpression("update 0\\.2\\.0 waits: (.+) is open"), std::chrono::seconds(240));
    ASSERT_FALSE(waits.isEmpty()) << programLogText().toStdString();
    EXPECT_TRUE(programLogText().contains("update 0.2.0 downloaded and checked"));
    EXPECT_EQ(releases::snapshot(bundle), before);
    const QString title = QRegularExpression("waits: (.+) is open").match(waits).captured(1);
    // Meanwhile the tray menu offers it at once.
    ASSERT_TRUE(testsupport::runUntil([&] { return !tray.registeredItems().isEmpty(); }));
    fakes::TrayMenu menu(tray.registeredItems().constFirst());
    const QMap<QString, int> labels = menu.labels();
    EXPECT_TRUE(labels.contains("Update to 0.2.0 and restart"))
        << menu.failure().toStdString() << " " << labels.keys().join(" | ").toStdString();

    // The user closes it: the next ask, within 10 s, installs.
    ASSERT_TRUE(testsupport::runUntil([&] { return closeWindowOf(oldPid, title); }, 20s));
    const QString back =
        awaitLine(QRegularExpression("back after the update from 0\\.1\\.0 to 0\\.2\\.0"), std::chrono::seconds(120));
    EXPECT_FALSE(back.isEmpty()) << programLogText().toStdString();
    EXPECT_TRUE(programLogText().contains("update 0.2.0 installed; restarting"));
    // The old program ended by itself (the log says the new one is back).
    EXPECT_TRUE(old.state() == QProcess::NotRunning || old.waitForFinished(30'000));
    EXPECT_EQ(old.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(testsupport::processState(pid_t(oldPid)), std::nullopt);

    // The new program runs from the same path, alone.
    const QList<qint64> running = runningFromTheTree();
    EXPECT_EQ(running.size(), 1);
    EXPECT_FALSE(running.contains(oldPid));
    EXPECT_EQ(BundleSignature::version(bundle), "0.2.0");
    EXPECT_TRUE(BundleSignature::teamID(bundle, ReleaseKeys::trusted()).has_value());
    EXPECT_FALSE(QFileInfo::exists(QDir(bundle).filePath(BundleSwap::outgoingName())));
    EXPECT_FALSE(QFileInfo::exists(QDir(bundle).filePath(BundleSwap::incomingName())));
    EXPECT_EQ(releases::stagingFolders(data), QStringList());
    EXPECT_FALSE(QSettings(programSettings(), QSettings::IniFormat).contains("cuewell.updatedFrom"));

    for (const qint64 pid : running) {
        ::kill(pid_t(pid), SIGTERM);
    }
    EXPECT_TRUE(testsupport::runUntil([&] { return runningFromTheTree().isEmpty(); }, 30s));
}

}  // namespace
