// The introduction's greeting into a sound server of the test's own, in its
// real panel under the walk's window manager (openbox), on the real clock:
// a greeting whose clip cannot be played still lights its words, and the
// note beside the voice button says the voice can't play, with why in its
// tip, while the voice is on.

#include "BuiltNarration.h"
#include "Desktop.h"
#include "PanelPicture.h"
#include "SettingsScene.h"
#include "SoundDesktop.h"

#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/Intro.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using panelpicture::drawnLeftOf;
using panelpicture::tipText;

namespace {

// The greeting's clip as a case leaves it in the narration folder.
enum class Greeting {
    damaged,
    missing,
};

}  // namespace

TEST(IntroSound, AGreetingThatCannotBePlayedLightsItsWordsAndTheCornerSaysWhy) {
    SoundDesktop stage;
    const QString ready = stage.start(80);
    ASSERT_TRUE(ready.isEmpty()) << ready.toStdString();
    walk::Desktop& desktop = stage.desktop();
    const QMap<QString, NarrationPart> index = builtNarration();
    ASSERT_TRUE(index.contains(IntroModel::helloClip()));

    struct Case {
        const char* what;
        Greeting greeting;
    };
    const Case cases[] = {{"a damaged clip", Greeting::damaged}, {"a missing clip", Greeting::missing}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        QTemporaryDir folder;
        const QString clip = folder.filePath(IntroModel::helloClip() + ".flac");
        if (row.greeting == Greeting::damaged) {
            QFile damaged(clip);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            ASSERT_GT(damaged.write(QByteArray(4096, 'x')), 0);
        }
        platform::Defaults defaults(folder.filePath("defaults.conf"));
        defaults.set("tavro.notch.width", 185);
        defaults.set("tavro.notch.height", 32);
        platform::PulseSoundClips clips(QStringLiteral("introduction test"));
        platform::PulseOutputLevel output;
        Narrator narrator(defaults, index, folder.path(), clips, output, platform::Clock::shared());
        ASSERT_FALSE(narrator.macSilent()) << "the test's speakers are heard";
        Intro intro(defaults, narrator, platform::Clock::shared());
        intro.placement = [] { return QStringLiteral("notch"); };
        intro.reduceMotion = [] { return false; };

        bool ended = false;
        intro.play(false, [&](std::optional<QSizeF>) { ended = true; });
        ASSERT_TRUE(intro.showing());
        QQuickItem* note = findItem(intro.panel()->contentItem(), QStringLiteral("voiceUnheard"));
        QQuickItem* voice = findItem(intro.panel()->contentItem(), QStringLiteral("introVoice"));
        ASSERT_TRUE(note && voice);
        ASSERT_TRUE(testsupport::runUntil([&] { return intro.model()->asking(); }, testsupport::realWork));
        EXPECT_FALSE(note->isVisible()) << "nothing is told before the greeting is said";

        intro.model()->begin(true);
        ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }, testsupport::realWork));
        EXPECT_TRUE(intro.model()->trouble().contains(clip)) << intro.model()->trouble().toStdString();

        // Drawn left of the voice button, inside the panel, and lit; its tip
        // tells why.
        EXPECT_TRUE(drawnLeftOf(desktop, note, voice, testsupport::realWork));
        const QString why = tipText(note);
        EXPECT_TRUE(why.contains("can't be played")) << why.toStdString();
        EXPECT_TRUE(why.contains("could not be read")) << why.toStdString();

        // The words light up by their times all the same.
        ASSERT_TRUE(testsupport::runUntil([&] { return intro.model()->said() > 0; }, testsupport::realWork))
            << "the greeting's first words are lit";

        // With the voice off the button says "Sound off" and the note goes.
        narrator.setMuted(true);
        ASSERT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }));
        narrator.setMuted(false);
        ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }));

        intro.model()->skip();
        ASSERT_TRUE(testsupport::runUntil([&] { return ended; }, testsupport::realWork));
        QThreadPool::globalInstance()->waitForDone();
    }
}
