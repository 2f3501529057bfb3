// The permissions: their states over the sound server's answers, the
// speech models and the display; reading that never waits on the system;
// what asking does; the sound settings each desktop opens; and one look at
// the test run's real sound server.

#include "Cuewell/onboarding/Permissions.h"
#include "Platform/audio/SoundServerProbe.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/workspace/SoundSettings.h"
#include <QCoro/QCoroTask>

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using State = Permission::State;
using platform::SoundServerState;

TEST(Permission, ThreeCasesInOrderKnownOnlyByTheirRawValues) {
    QStringList raw;
    for (Permission permission : Permission::allCases()) {
        raw.append(permission.rawValue());
        EXPECT_EQ(Permission::fromRawValue(permission.rawValue()), permission);
    }
    EXPECT_EQ(raw, (QStringList{"microphone", "speech", "screen"}));
    EXPECT_EQ(Permission::fromRawValue("Speech"), std::nullopt);
    EXPECT_EQ(Permission::fromRawValue(""), std::nullopt);
}

TEST(PermissionFacts, StatesFollowTheSoundServerTheSpeechModelsAndTheDisplay) {
    struct Case {
        const char* what;
        PermissionFacts facts;
        State microphone;
        State speech;
        State screen;
    };
    const SoundServerState silent{false, {}, {}};
    const SoundServerState noSource{true, {}, {"speakers.monitor"}};
    const SoundServerState noOutput{true, {"alsa_input.usb-mic"}, {}};
    const SoundServerState withMicrophone{true, {"alsa_input.usb-mic"}, {"speakers.monitor"}};
    const std::vector<Case> cases{
        {"not looked at yet", {std::nullopt, {}, true, false}, State::notAsked, State::allowed, State::notAsked},
        {"a silent server", {silent, {}, true, false}, State::denied, State::allowed, State::denied},
        {"no capture source", {noSource, {}, true, false}, State::denied, State::allowed, State::allowed},
        {"no output to hear the call from", {noOutput, {}, true, false}, State::allowed, State::allowed, State::denied},
        {"a microphone", {withMicrophone, {}, true, false}, State::allowed, State::allowed, State::allowed},
        {"a language without a model",
         {withMicrophone, {"tr-TR"}, true, false},
         State::allowed,
         State::denied,
         State::allowed},
        {"no X11, never asked", {withMicrophone, {}, false, false}, State::allowed, State::allowed, State::notAsked},
        {"no X11, asked", {withMicrophone, {}, false, true}, State::allowed, State::allowed, State::denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.facts.state(Permission::microphone), c.microphone);
        EXPECT_EQ(c.facts.state(Permission::speech), c.speech);
        EXPECT_EQ(c.facts.state(Permission::screen), c.screen);
    }
}

TEST(SoundSettings, EachDesktopOpensItsOwnSettingsAndTheBrowserIsTheLastResort) {
    struct Case {
        const char* desktop;
        QStringList installed;
        platform::DesktopCommand expected;
    };
    const platform::DesktopCommand help{"xdg-open",
                                        {"https://help.gnome.org/users/gnome-help/stable/sound-usemic.html"}};
    const std::vector<Case> cases{
        {"GNOME", {"gnome-control-center", "pavucontrol"}, {"gnome-control-center", {"sound"}}},
        {"ubuntu:GNOME", {"gnome-control-center"}, {"gnome-control-center", {"sound"}}},
        {"KDE", {"systemsettings5"}, {"systemsettings5", {"kcm_pulseaudio"}}},
        {"KDE", {"systemsettings", "systemsettings5"}, {"systemsettings", {"kcm_pulseaudio"}}},
        {"X-Cinnamon", {"cinnamon-settings"}, {"cinnamon-settings", {"sound"}}},
        {"MATE", {"mate-volume-control"}, {"mate-volume-control", {}}},
        {"XFCE", {"pavucontrol"}, {"pavucontrol", {}}},
        {"GNOME", {"pavucontrol-qt"}, {"pavucontrol-qt", {}}},
        {"", {"pavucontrol"}, {"pavucontrol", {}}},
        {"i3", {}, help},
        {"GNOME", {}, help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desktop) + " with " + c.installed.join(',').toStdString());
        const auto installed = [&](const QString& program) { return c.installed.contains(program); };
        EXPECT_EQ(platform::SoundSettings::command(c.desktop, installed), c.expected);
    }
}

TEST(SoundServerProbe, TheTestRunsSoundServerAnswersAndItsMonitorsAreNoMicrophones) {
    const SoundServerState state = platform::SoundServerProbe::read();
    EXPECT_TRUE(state.answers);
    for (const QString& source : state.captureSources) {
        EXPECT_FALSE(source.endsWith(".monitor")) << qPrintable(source);
    }
    // The session's null sink plays into a monitor, which is listed apart.
    EXPECT_FALSE(state.monitors.isEmpty());
    for (const QString& monitor : state.monitors) {
        EXPECT_TRUE(monitor.endsWith(".monitor")) << qPrintable(monitor);
    }
}

TEST(SoundServerProbe, AServerThatIsNotThereDoesNotAnswer) {
    QTemporaryDir folder;
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + folder.filePath("nothing-here").toUtf8());
    const SoundServerState state = platform::SoundServerProbe::read();
    qputenv("PULSE_SERVER", saved);
    if (saved.isEmpty()) {
        qunsetenv("PULSE_SERVER");
    }
    EXPECT_EQ(state, SoundServerState{});
}

namespace {

// Permissions over facts the test sets, looked at on the worker thread like
// the real ones.
class PermissionsTest : public testing::Test {
protected:
    PermissionsTest()
        : defaults(folder.filePath("defaults.conf")),
          permissions(
              defaults, [this] { return languages; },
              [shared = facts](const QStringList& asked) {
                  shared->askedLanguages = asked;
                  return shared->facts;
              }) {
        permissions.openSoundSettings = [this] {
            ++settingsOpened;
            return true;
        };
    }

    void look() {
        QSignalSpy looked(&permissions, &Permissions::looked);
        permissions.refresh();
        ASSERT_TRUE(looked.wait());
    }

    struct Shared {
        PermissionFacts facts;
        QStringList askedLanguages;
    };
    QTemporaryDir folder;
    platform::Defaults defaults;
    QStringList languages{"en-US", "tr-TR"};
    std::shared_ptr<Shared> facts = std::make_shared<Shared>();
    Permissions permissions;
    int settingsOpened = 0;
};

}  // namespace

TEST_F(PermissionsTest, ALookAsksForTheCallLanguagesAndTellsOnlyWhatChanged) {
    QSignalSpy changed(&permissions, &Permissions::changed);
    facts->facts = {SoundServerState{true, {"mic"}, {}}, {"tr-TR"}, true, false};
    look();
    EXPECT_EQ(facts->askedLanguages, (QStringList{"en-US", "tr-TR"}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(permissions.state(Permission::microphone), State::allowed);
    EXPECT_EQ(permissions.state(Permission::speech), State::denied);
    EXPECT_EQ(permissions.unheardLanguages(), QStringList{"tr-TR"});
    look();
    EXPECT_EQ(changed.count(), 1) << "the same facts again change nothing";
}

TEST_F(PermissionsTest, ReadingAnswersAtOnceWhileALookWaitsOnTheSystem) {
    auto gate = std::make_shared<QSemaphore>();
    Permissions slow(
        defaults, [] { return QStringList{"en-US"}; },
        [gate](const QStringList&) {
            gate->acquire();
            return PermissionFacts{SoundServerState{true, {"mic"}, {}}, {}, true, false};
        });
    QSignalSpy changed(&slow, &Permissions::changed);
    slow.refresh();
    slow.refresh();
    // The look is held until after these reads: a read that waited on it
    // would never return.
    for (int read = 0; read < 100; ++read) {
        EXPECT_EQ(slow.state(Permission::microphone), State::notAsked);
    }
    gate->release(2);
    ASSERT_TRUE(changed.wait());
    EXPECT_EQ(slow.state(Permission::microphone), State::allowed);
    // The refresh asked for during the look takes one more look after it.
    QSignalSpy looked(&slow, &Permissions::looked);
    ASSERT_TRUE(looked.wait());
}

TEST_F(PermissionsTest, AskingForADeniedPermissionOpensTheSoundSettingsInsteadOfLooking) {
    facts->facts = {SoundServerState{true, {}, {}}, {}, true, false};
    look();
    ASSERT_EQ(permissions.state(Permission::microphone), State::denied);
    QSignalSpy looked(&permissions, &Permissions::looked);
    QCoro::waitFor(permissions.request(Permission::microphone));
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(looked.count(), 0);
}

TEST_F(PermissionsTest, AskingForTheMicrophoneLooksAgainAndAnswersWithTheNewState) {
    EXPECT_EQ(permissions.state(Permission::microphone), State::notAsked);
    facts->facts = {SoundServerState{true, {"alsa_input.usb"}, {}}, {}, true, false};
    QCoro::waitFor(permissions.request(Permission::microphone));
    EXPECT_EQ(permissions.state(Permission::microphone), State::allowed);
    EXPECT_EQ(settingsOpened, 0);
}

TEST_F(PermissionsTest, AskingForTheScreenIsRememberedAndWithoutX11LeadsToTheSettings) {
    facts->facts = {SoundServerState{true, {"mic"}, {"speakers.monitor"}}, {}, false, false};
    look();
    EXPECT_EQ(permissions.state(Permission::screen), State::notAsked);
    QCoro::waitFor(permissions.request(Permission::screen));
    EXPECT_TRUE(defaults.flag("cuewell.askedScreen"));
    EXPECT_EQ(permissions.state(Permission::screen), State::denied);

    facts->facts.x11 = true;
    look();
    EXPECT_EQ(permissions.state(Permission::screen), State::allowed);
    // Speech has nothing to ask and no settings of its own here.
    QCoro::waitFor(permissions.request(Permission::speech));
    permissions.openSettings(Permission::speech);
    EXPECT_EQ(settingsOpened, 0);
}
