#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Platform/defaults/Defaults.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The whole way of a talk read aloud: espeak-ng reads the script into the
// room, the microphone (the room's null sink) hears it, the on-device
// recogniser turns it into words and the session follows the reader.
TEST(ReadingAloudOnSoundServer, TheRealRecogniserFollowsAScriptReadAloud) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "tavro_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_room.monitor"}));
    ASSERT_TRUE(server.keepRendering(QStringLiteral("tavro_room")));

    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    CallHearing::Engines& engines = prompter.hearing().engines();
    engines.authorize = []() -> QCoro::Task<bool> { co_return true; };
    // What the recogniser heard, to tell on a failure.
    QStringList heard;
    engines.readEar = [&heard](const QString& locale, platform::Seconds quiet,
                               CallHearing::TranscriptHandler transcript, CallHearing::TextHandler segment) {
        return CallHearing::Engines::standard().readEar(
            locale, quiet,
            [&heard, transcript](const QString& text, int generation) {
                heard.append(QString::number(generation) + u':' + text);
                transcript(text, generation);
            },
            std::move(segment));
    };
    const QStringList parts{QStringLiteral("Good morning and welcome to the meeting"),
                            QStringLiteral("Thank you all for coming here today")};
    prompter.outline = Prompter::Outline{parts.join(u' '), parts};
    prompter.setScript(parts.join(u' '));
    prompter.setMode(QStringLiteral("script"));
    prompter.start();
    ASSERT_TRUE(testsupport::runUntil([&] { return !prompter.starting(); }));
    ASSERT_TRUE(prompter.active()) << prompter.status().value_or(QString()).toStdString();
    ASSERT_TRUE(prompter.micOn());
    const QUuid first = *prompter.stage();

    {
        testsupport::Speaker reader(testsupport::joined(
            {testsupport::spokenAudio(parts.join(QStringLiteral(". "))), testsupport::quietAudio(1.5)}));
        // On a quiet machine the whole greeting is heard and the second part
        // comes on stage; on a busy one the recogniser may lose words, and
        // it may take longer than the speech to decode what it heard.
        testsupport::runUntil([&] { return prompter.scriptPart() == 2; }, testsupport::realWork);
    }
    const ScriptFollower& follower = *prompter.scriptMode().follower();
    EXPECT_GE(follower.read(), 3) << "followed to word " << follower.read() << "; heard "
                                  << heard.join(QStringLiteral(" | ")).toStdString();
    // The first part's line shows as read what the follower followed.
    for (const Prompter::Line& line : prompter.lines()) {
        if (line.id == first) {
            EXPECT_EQ(line.read, std::min(follower.read(), 7));
            EXPECT_EQ(line.done, follower.read() >= 6);
        }
    }
    prompter.stop();
}

}  // namespace
