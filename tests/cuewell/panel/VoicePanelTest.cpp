// The voice button in a notch panel, the way the program shows it: the one
// panel window under the walk's window manager (openbox), drawn by OpenGL
// with its animations running, over the narrator of a sound server of the
// test's own whose output is muted. A click turns the output on; a second
// click mutes the narrator, and a clip then playing is heard as silence
// while its time runs on.

#include "BuiltNarration.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/VoiceButtonModel.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Desktop.h"
#include "MonitorRecording.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "SoundDesktop.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString pactlAnswer(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("pactl"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

}  // namespace

TEST(VoicePanel, TheVoiceButtonTurnsTheComputersSoundOnThenMutesTheNarrator) {
    SoundDesktop stage;
    const QString ready = stage.start(60);
    ASSERT_TRUE(ready.isEmpty()) << ready.toStdString();
    walk::Desktop& desktop = stage.desktop();
    ASSERT_TRUE(OwnSoundServer::pactl({"set-sink-mute", "speakers", "1"}));
    MonitorRecording monitor;
    ASSERT_TRUE(monitor.start(QStringLiteral("speakers.monitor")));

    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath("defaults.conf"));
    platform::PulseSoundClips clips(QStringLiteral("narration test"));
    platform::PulseOutputLevel output;
    const QMap<QString, NarrationPart> index = builtNarration();
    Narrator narrator(defaults, index, TAVRO_VOICE_FOLDER, clips, output, platform::Clock::shared());
    ASSERT_TRUE(narrator.macSilent());

    QFile view(folder.filePath("VoicePanel.qml"));
    ASSERT_TRUE(view.open(QIODevice::WriteOnly));
    view.write(R"(
        import QtQuick
        import Cuewell
        Rectangle {
            property QtObject narrator
            color: "black"
            radius: 14
            VoiceButton { objectName: "voice"; narrator: parent.narrator; anchors.right: parent.right
                          anchors.rightMargin: 26; y: 8 }
        }
    )");
    view.close();
    platform::NotchPanelWindow window;
    FirstClickView host(window);
    QQuickItem* root =
        host.host(QUrl::fromLocalFile(view.fileName()), {{"narrator", QVariant::fromValue<QObject*>(&narrator)}});
    ASSERT_TRUE(root);
    window.setPanelFrame(QRectF(200, 0, 400, 120));
    window.present();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    QQuickItem* button = root->findChild<QQuickItem*>("voice");
    ASSERT_TRUE(button);
    auto* face = button->findChild<VoiceButtonModel*>();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->label(), "Sound off");
    EXPECT_TRUE(face->watching());
    const auto centre = [&] {
        return window.mapToGlobal(button->mapToScene(QPointF(button->width() / 2, 10)).toPoint());
    };
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return walk::drawnIn(desktop.picture(), QRect(centre() - QPoint(20, 8), QSize(40, 16))); }));
    desktop.picture().save(testsupport::artefactPath("panel", "voice-sound-off"));

    // One click: the computer's output is unmuted, read back from the
    // server, and the button turns to the faint speaker.
    desktop.click(centre());
    EXPECT_TRUE(testsupport::runUntil([] { return pactlAnswer({"get-sink-mute", "speakers"}) == "Mute: no"; }));
    EXPECT_TRUE(testsupport::runUntil([&] { return face->on(); }));
    // The row lays the smaller face out in the next polish, and the user
    // clicks the button as drawn: the second click waits until a frame begun
    // after the change is on screen. The first frame swapped from here may
    // have begun before it, and an idle window draws nothing more, so frames
    // are asked for until two have come.
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(testsupport::runUntil([&] {
        if (drawn.count() > 1) {
            return true;
        }
        window.update();
        return false;
    }));
    EXPECT_TRUE(pactlAnswer({"get-sink-volume", "speakers"}).contains("60%"));
    EXPECT_FALSE(narrator.muted());
    desktop.picture().save(testsupport::artefactPath("panel", "voice-on"));

    // A second click mutes the narrator; a clip said now plays on at gain 0.
    desktop.click(centre());
    EXPECT_TRUE(testsupport::runUntil([&] { return narrator.muted(); }));
    EXPECT_EQ(face->label(), "Sound off");
    const size_t before = monitor.size();
    narrator.say("talk");
    const size_t wanted = before + size_t(index["talk"].length * MonitorRecording::rate);
    ASSERT_TRUE(testsupport::runUntil([&] { return monitor.size() >= wanted; }, testsupport::realWork));
    EXPECT_FALSE(monitor.firstLoud(before, 0.001f).has_value());
    EXPECT_TRUE(narrator.hasClip());
}
