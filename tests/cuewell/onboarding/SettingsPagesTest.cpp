// The settings window's You and Permissions pages: the profile hosted on
// the You page, taking the account's name, keeping what is typed and
// telling the prompter, also when the page goes; the setup's three
// permission rows on the Permissions page, following the system once a
// second only while that page shows, and reading the test run's own sound
// server.

#include "SetupFixture.h"
#include "SetupScene.h"

#include "Cuewell/onboarding/views/MeViewModel.h"
#include "Cuewell/onboarding/views/SettingsPages.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "Cuewell/style/TalkModel.h"
#include "Platform/places/UserAccount.h"
#include "Platform/workspace/SoundSettings.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/OwnSoundServer.h"

#include <QProcess>

using namespace std::chrono_literals;

namespace {

class SettingsPagesTest : public SetupFixture {
protected:
    // The settings window on that page, its permissions looking at `look`.
    std::unique_ptr<SetupScene> open(SettingsTab tab, Permissions::Look look) {
        settings = std::make_unique<SettingsModel>(tab, connect, prompter, nullptr);
        talk = std::make_unique<TalkModel>(prompter, nullptr);
        pages = std::make_unique<SettingsPages>(*settings, prompter, *talk, defaults, std::move(look));
        looks = std::make_unique<QSignalSpy>(&pages->permissions(), &Permissions::looked);
        seenLooks = 0;
        return std::make_unique<SetupScene>(
            SettingsWindow::view(), SettingsPages::properties(settings.get(), pages.get()), SettingsWindow::size());
    }
    static bool shows(QQuickItem* row, const char* control) { return findItem(row, control)->isVisible(); }

    ConnectModel connect;
    std::unique_ptr<SettingsModel> settings;
    std::unique_ptr<TalkModel> talk;
    std::unique_ptr<SettingsPages> pages;
};

}  // namespace

TEST_F(SettingsPagesTest, TheYouPageHostsTheProfileWhichTakesTheAccountsNameAndTellsThePrompterAlsoWhenItGoes) {
    auto scene = open(SettingsTab::you, look());
    QQuickItem* you = scene->find("youPage");
    ASSERT_NE(you, nullptr);
    EXPECT_TRUE(you->isVisible());
    EXPECT_FALSE(scene->find("permissionsPage")->isVisible());
    EXPECT_EQ(scene->find("pageTitle")->property("text").toString(), "You");

    // Opened with nothing stored, the profile takes the account's full name.
    const QString account = platform::UserAccount::fullName();
    EXPECT_EQ(findItem(scene->find("name"), "field")->property("text").toString(), account);
    EXPECT_EQ(prompter.whoIAm(), MeViewModel::text(account, "", ""));

    // What is typed is kept and reaches the prompter at once.
    QQuickItem* work = findItem(scene->find("work"), "field");
    work->setProperty("text", "Engineer");
    QMetaObject::invokeMethod(work, "textEdited");
    EXPECT_EQ(defaults.string("cuewell.me.work"), "Engineer");
    EXPECT_EQ(prompter.whoIAm(), MeViewModel::text(account, "Engineer", ""));
    SetupScene::keep(scene->grab(), QStringLiteral("settings-you"));

    // Leaving the page tells the prompter once more.
    prompter.setWhoIAm(QString());
    settings->select(0);
    testsupport::drainEvents();
    EXPECT_FALSE(you->isVisible());
    EXPECT_EQ(prompter.whoIAm(), MeViewModel::text(account, "Engineer", ""));
    EXPECT_EQ(scene->find("name"), nullptr) << "the profile is made only while its page shows";
}

TEST_F(SettingsPagesTest, ThePermissionRowsFollowTheSystemEachSecondOnlyWhileTheirPageShows) {
    testsupport::FakeClock clock;
    system->facts.sound = platform::SoundServerState{true, {}, {"speakers.monitor"}};
    system->facts.soundSettings = true;
    auto scene = open(SettingsTab::permissions, look());
    looked();
    testsupport::drainEvents();
    EXPECT_TRUE(scene->find("permissionsPage")->isVisible());
    QQuickItem* microphone = scene->find("row_microphone");
    ASSERT_NE(microphone, nullptr);
    EXPECT_EQ(
        findItem(microphone, "warning")->property("text").toString(),
        "No microphone was found: your own words aren't followed. Plug one in, or pick it in the sound settings.");
    EXPECT_TRUE(shows(microphone, "openSettings"));

    // A microphone is plugged in: the next second's look shows it.
    allowEverything();
    clock.advance(1s);
    looked();
    testsupport::drainEvents();
    EXPECT_FALSE(shows(microphone, "warning"));
    EXPECT_EQ(findItem(microphone, "pill")->property("text").toString(), "Allowed");
    for (const char* row : {"row_microphone", "row_speech", "row_screen"}) {
        EXPECT_TRUE(shows(scene->find(row), "pill")) << row;
    }
    SetupScene::keep(scene->grab(), QStringLiteral("settings-permissions"));

    // On another page the seconds look at nothing...
    settings->select(0);
    system->facts.sound = platform::SoundServerState{true, {}, {"speakers.monitor"}};
    system->facts.soundSettings = true;
    clock.advance(3s);
    testsupport::drainEvents();
    EXPECT_EQ(looks->count(), seenLooks);
    // ...and coming back looks at once.
    settings->select(2);
    looked();
    testsupport::drainEvents();
    EXPECT_TRUE(shows(microphone, "openSettings"));
}

TEST_F(SettingsPagesTest, TheMicrophoneRowReadsTheSoundServer) {
    // A server of the test's own: other programs of the test run add
    // microphones to the shared one while they play.
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_settings_out"}));
    testsupport::FakeClock clock;
    auto scene = open(SettingsTab::permissions, Permissions::systemLook());
    looked();
    testsupport::drainEvents();
    QQuickItem* microphone = scene->find("row_microphone");
    ASSERT_NE(microphone, nullptr);
    // The server has an output only, and its monitor is no microphone; the
    // sound settings are offered only where the desktop has them.
    EXPECT_EQ(findItem(microphone, "warning")->property("text").toString().left(27), "No microphone was found: yo");
    EXPECT_EQ(shows(microphone, "openSettings"), platform::SoundSettings::available());
    // What the output plays is heard from its monitor.
    EXPECT_TRUE(shows(scene->find("row_screen"), "pill"));

    // A microphone comes to the server: the next second shows it.
    QProcess pactl;
    pactl.start("pactl", {"load-module", "module-null-source", "source_name=tavro_settings_mic"});
    ASSERT_TRUE(pactl.waitForFinished(10'000));
    ASSERT_EQ(pactl.exitCode(), 0) << pactl.readAllStandardError().toStdString();
    const QString module = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    clock.advance(1s);
    looked();
    testsupport::drainEvents();
    EXPECT_TRUE(shows(microphone, "pill"));
    EXPECT_FALSE(shows(microphone, "openSettings"));
    EXPECT_FALSE(shows(microphone, "warning"));

    QProcess unload;
    unload.start("pactl", {"unload-module", module});
    EXPECT_TRUE(unload.waitForFinished(10'000));
    EXPECT_EQ(unload.exitCode(), 0);
}
