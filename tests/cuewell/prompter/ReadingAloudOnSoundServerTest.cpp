#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "HeardReading.h"
#include "Platform/defaults/Defaults.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QTemporaryDir>

#include <algorithm>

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
    const auto heard = promptertests::recordHeardReading(engines);
    // Number words: the recogniser tells them apart in espeak-ng's voice
    // even on a busy machine. In an ordinary sentence it heard too few of
    // the words right ("good morning and welcome" came out as "what are the
    // and the the") to follow, depending on where its stream began.
    const QStringList parts{QStringLiteral("One two three four five six seven"),
                            QStringLiteral("Eight nine ten eleven twelve thirteen")};
    prompter.outline = Prompter::Outline{parts.join(u' '), parts};
    prompter.setScript(parts.join(u' '));
    prompter.setMode(PrompterMode::script);
    prompter.start();
    ASSERT_TRUE(testsupport::runUntil([&] { return !prompter.starting(); }));
    ASSERT_TRUE(prompter.active()) << prompter.status().value_or(QString()).toStdString();
    ASSERT_TRUE(prompter.micOn());
    const QUuid first = *prompter.stage();
    // What the microphone's level said while the script was read, to tell
    // on a failure whether the session took the reader's voice for one.
    int voiced = 0;
    float loudest = 0;
    QObject::connect(&prompter, &Prompter::micVoiceChanged, [&] { voiced += prompter.micVoice() ? 1 : 0; });
    QObject::connect(&prompter, &Prompter::micLevelChanged, [&] { loudest = std::max(loudest, prompter.micLevel()); });

    {
        testsupport::Speaker reader(testsupport::joined(
            {testsupport::spokenAudio(parts.join(QStringLiteral(". "))), testsupport::quietAudio(1.5)}));
        // On a quiet machine the whole greeting is heard and the second part
        // comes on stage; on a busy one the recogniser may lose words, and
        // it may take longer than the speech to decode what it heard.
        if (testsupport::runUntil([&] { return prompter.scriptPart() == 2; }, testsupport::realWork)) {
            reader.stop();
        }
    }
    const ScriptFollower& follower = *prompter.scriptMode().follower();
    EXPECT_GE(follower.read(), 4) << "followed to word " << follower.read() << "; the voice heard " << voiced
                                  << " times, loudest level " << loudest << "; heard "
                                  << heard->join(QStringLiteral(" | ")).toStdString();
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
