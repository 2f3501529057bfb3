// The narrator on clips that play nothing and a fake clock: fades and the
// delayed stop, prepared clips used once, pausing, muting and the silent
// switch; the silence of the sound output and turning it on.

#include "FakeNarrationAudio.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

NarrationPart part() {
    NarrationPart made;
    made.length = 2;
    made.rows = {1};
    made.who = QStringList{"N"};
    made.words = {NarrationWord{"Hello.", 0.1, 0.8}};
    return made;
}

class NarratorFixture : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"hello", "answers"}) {
            QFile clip(folder.filePath(QString::fromUtf8(name) + ".flac"));
            ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        }
        parts = {{"hello", part()}, {"answers", part()}};
    }
    void TearDown() override { Narrator::setSilent(false); }

    std::unique_ptr<Narrator> make() {
        return std::make_unique<Narrator>(defaults, parts, folder.path(), clips, output, clock);
    }
    static const FakeSoundClips::Gain& lastGain(const FakeSoundClips::Record& record) { return record.gains.back(); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    QMap<QString, NarrationPart> parts;
    FakeSoundClips clips;
    FakeOutputLevel output;
};

// Clips whose opening waits until the test lets it go on.
class HeldSoundClips : public FakeSoundClips {
public:
    platform::Result<std::unique_ptr<platform::SoundClip>> open(const QString& path, double gain) override {
        entered.set_value();
        goOn.get_future().wait();
        auto opened = FakeSoundClips::open(path, gain);
        returned = true;
        return opened;
    }
    std::promise<void> entered;
    std::promise<void> goOn;
    std::atomic<bool> returned = false;
};

// Clips that count how often one was opened.
class CountedSoundClips : public FakeSoundClips {
public:
    platform::Result<std::unique_ptr<platform::SoundClip>> open(const QString& path, double gain) override {
        ++opens;
        return FakeSoundClips::open(path, gain);
    }
    std::atomic<int> opens = 0;
};

}  // namespace

TEST_F(NarratorFixture, TwoQuickSaysFadeTheFirstOverAFifthOfASecondAndStopItLater) {
    auto narrator = make();
    narrator->say("hello");
    const auto first = clips.last();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->playing);
    EXPECT_EQ(lastGain(*first), (FakeSoundClips::Gain{1.0, 0ms}));

    clock.advance(30ms);
    narrator->say("answers");
    const auto second = clips.last();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->playing);
    EXPECT_EQ(lastGain(*first), (FakeSoundClips::Gain{0.0, 120ms}));
    EXPECT_FALSE(first->stopped);
    clock.advance(149ms);
    EXPECT_FALSE(first->stopped);
    clock.advance(1ms);
    EXPECT_TRUE(first->stopped);
    EXPECT_FALSE(second->stopped);
    EXPECT_EQ(second->plays, 1);
}

// A narrator that goes while a clip is still being opened waits for the
// opening, which then hands nothing to it, and a second prepare of the same
// clip meanwhile opens nothing more.
TEST_F(NarratorFixture, GoingWhileAClipOpensWaitsForTheOpeningAndKeepsNothing) {
    HeldSoundClips held;
    auto narrator = std::make_unique<Narrator>(defaults, parts, folder.path(), held, output, clock);
    std::future<void> entered = held.entered.get_future();
    narrator->prepare("hello");
    entered.wait();
    narrator->prepare("hello");
    std::thread letGo([&] { held.goOn.set_value(); });
    narrator.reset();
    EXPECT_TRUE(held.returned) << "the opening ended before the narrator went";
    letGo.join();
    testsupport::drainEvents();
    EXPECT_EQ(held.records().size(), 1u);
}

TEST_F(NarratorFixture, APreparedClipIsUsedOnceAndAnUnknownNameStillStopsTheCurrentClip) {
    auto narrator = make();
    narrator->prepare("hello");
    ASSERT_TRUE(testsupport::runUntil([&] { return narrator->prepared("hello"); }));
    const auto prepared = clips.last();
    // Preparing again while one waits opens nothing more.
    narrator->prepare("hello");
    narrator->prepare("later");
    EXPECT_EQ(clips.records().size(), 1u);

    narrator->say("hello");
    EXPECT_EQ(clips.last(), prepared);
    EXPECT_TRUE(prepared->playing);
    EXPECT_FALSE(narrator->prepared("hello"));
    narrator->say("hello");
    EXPECT_NE(clips.last(), prepared);
    EXPECT_EQ(clips.records().size(), 2u);

    const auto current = clips.last();
    narrator->say("nothing of that name");
    EXPECT_FALSE(narrator->hasClip());
    EXPECT_EQ(lastGain(*current), (FakeSoundClips::Gain{0.0, 120ms}));
    clock.advance(150ms);
    EXPECT_TRUE(current->stopped);
    EXPECT_EQ(clips.records().size(), 2u);
}

TEST_F(NarratorFixture, AClipThatCannotBePlayedIsStillSaidAndTellsWhy) {
    auto narrator = make();
    QStringList said;
    QList<std::pair<QString, QString>> troubles;
    narrator->onSay = [&](const QString& clip) { said.append(clip); };
    narrator->onTrouble = [&](const QString& clip, const QString& why) { troubles.append({clip, why}); };
    narrator->say("hello");
    const auto playing = clips.last();
    ASSERT_TRUE(troubles.isEmpty());

    // A clip of the index whose file cannot be opened: the one before
    // stops, nothing plays, and the clip is said all the same (its caller
    // follows its words by their times) with the reason beside it.
    QFile::remove(folder.filePath("answers.flac"));
    narrator->say("answers");
    EXPECT_FALSE(narrator->hasClip());
    EXPECT_EQ(lastGain(*playing), (FakeSoundClips::Gain{0.0, 120ms}));
    EXPECT_EQ(said, (QStringList{"hello", "answers"}));
    EXPECT_EQ(troubles, (QList<std::pair<QString, QString>>{{"answers", "no such clip"}}));
    // Pausing and resuming a clip that is not heard does nothing.
    narrator->pause();
    EXPECT_FALSE(narrator->waiting());

    // A name the narration does not have is not said; the trouble names it.
    narrator->say("nothing of that name");
    EXPECT_EQ(said.size(), 2);
    ASSERT_EQ(troubles.size(), 2);
    EXPECT_EQ(troubles.last().first, "nothing of that name");
    EXPECT_TRUE(troubles.last().second.contains("\"nothing of that name\"")) << troubles.last().second.toStdString();

    // Without a narration folder there is nothing to say, and the trouble
    // says so.
    Narrator unfound(defaults, parts, std::nullopt, clips, output, clock);
    unfound.onTrouble = narrator->onTrouble;
    unfound.say("hello");
    ASSERT_EQ(troubles.size(), 3);
    EXPECT_EQ(troubles.last().second, "no narration was found beside the program");
}

// A clip said while it is being prepared, or after its preparing failed, is
// opened once: the GUI thread takes that opening and its trouble.
TEST_F(NarratorFixture, ASayTakesThePreparingOfItsClipInsteadOfOpeningItAgain) {
    CountedSoundClips counted;
    Narrator narrator(defaults, parts, folder.path(), counted, output, clock);
    QList<std::pair<QString, QString>> troubles;
    narrator.onTrouble = [&](const QString& clip, const QString& why) { troubles.append({clip, why}); };

    narrator.prepare("hello");
    narrator.say("hello");
    EXPECT_EQ(counted.opens, 1);
    ASSERT_TRUE(narrator.hasClip());
    EXPECT_TRUE(counted.last()->playing);

    QFile::remove(folder.filePath("answers.flac"));
    narrator.prepare("answers");
    ASSERT_TRUE(testsupport::runUntil([&] { return counted.opens == 2; }));
    testsupport::drainEvents();
    narrator.say("answers");
    EXPECT_EQ(counted.opens, 2);
    EXPECT_FALSE(narrator.hasClip());
    EXPECT_EQ(troubles, (QList<std::pair<QString, QString>>{{"answers", "no such clip"}}));
    // Nothing of either opening arrives later.
    testsupport::drainEvents();
    EXPECT_FALSE(narrator.prepared("hello"));
    EXPECT_FALSE(narrator.prepared("answers"));
    // Each prepared opening is said once: the next say opens anew.
    narrator.say("answers");
    EXPECT_EQ(counted.opens, 3);
    EXPECT_EQ(troubles.size(), 2);
}

TEST_F(NarratorFixture, MutingFadesTheClipWithoutStoppingItAndIsRemembered) {
    auto narrator = make();
    QSignalSpy mutedChanges(narrator.get(), &Narrator::mutedChanged);
    narrator->say("hello");
    const auto clip = clips.last();
    narrator->setMuted(true);
    EXPECT_EQ(lastGain(*clip), (FakeSoundClips::Gain{0.0, 120ms}));
    clock.advance(1s);
    EXPECT_FALSE(clip->stopped);
    EXPECT_TRUE(clip->playing);
    narrator->setMuted(true);
    EXPECT_EQ(mutedChanges.count(), 1);
    EXPECT_TRUE(defaults.flag("tavro.voice.muted"));
    EXPECT_TRUE(make()->muted());

    // A muted narrator starts its clips at gain 0, so their timing runs on.
    narrator->say("answers");
    EXPECT_EQ(lastGain(*clips.last()), (FakeSoundClips::Gain{0.0, 0ms}));
    narrator->setMuted(false);
    EXPECT_EQ(lastGain(*clips.last()), (FakeSoundClips::Gain{1.0, 120ms}));
    EXPECT_FALSE(defaults.flag("tavro.voice.muted", true));

    Narrator::setSilent(true);
    narrator->say("hello");
    EXPECT_EQ(lastGain(*clips.last()), (FakeSoundClips::Gain{0.0, 0ms}));
}

TEST_F(NarratorFixture, PauseHoldsAPlayingClipAndOnlyAPausedClipResumes) {
    auto narrator = make();
    narrator->pause();
    EXPECT_FALSE(narrator->waiting());
    narrator->resume();
    EXPECT_TRUE(clips.records().empty());

    narrator->say("hello");
    const auto clip = clips.last();
    narrator->pause();
    EXPECT_TRUE(narrator->waiting());
    EXPECT_FALSE(clip->playing);
    narrator->pause();
    EXPECT_EQ(clip->pauses, 1);
    narrator->resume();
    EXPECT_FALSE(narrator->waiting());
    EXPECT_TRUE(clip->playing);
    EXPECT_EQ(clip->plays, 2);

    narrator->pause();
    narrator->stop();
    EXPECT_FALSE(narrator->waiting());
    narrator->resume();
    EXPECT_EQ(clip->plays, 2);
}

TEST_F(NarratorFixture, TheOutputIsSilentWithoutServerOrOutputMutedOrBelowTwoPercent) {
    struct Case {
        const char* what;
        platform::OutputLevel level;
        bool silent;
    };
    const Case cases[] = {
        {"no server", {false, false, false, 0}, true},
        {"no output", {true, false, false, 0}, true},
        {"muted", {true, true, true, 0.5}, true},
        {"at 0.05", {true, true, false, 0.05}, false},
        {"at 0.02", {true, true, false, 0.02}, false},
        {"at 0.01", {true, true, false, 0.01}, true},
        {"at full volume", {true, true, false, 1.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Narrator::isSilent(c.level), c.silent);
    }

    // The narrator follows every change the output tells of.
    auto narrator = make();
    QSignalSpy silentChanges(narrator.get(), &Narrator::macSilentChanged);
    EXPECT_FALSE(narrator->macSilent());
    output.set({true, true, false, 0.0});
    EXPECT_TRUE(narrator->macSilent());
    output.set({true, true, false, 0.3});
    EXPECT_FALSE(narrator->macSilent());
    EXPECT_EQ(silentChanges.count(), 2);
}

TEST_F(NarratorFixture, TurningOnUnmutesTheNarratorAndRaisesOnlyAnOutputThatIsTooQuiet) {
    struct Case {
        const char* what;
        platform::OutputLevel before;
        platform::OutputLevel after;
        int unmutes;
        std::vector<double> volumes;
    };
    const Case cases[] = {
        {"audible at 0.05", {true, true, false, 0.05}, {true, true, false, 0.05}, 0, {}},
        {"at 0.01", {true, true, false, 0.01}, {true, true, false, 0.35}, 1, {0.35}},
        {"muted at 0.5", {true, true, true, 0.5}, {true, true, false, 0.5}, 1, {}},
        {"no output", {true, false, false, 0}, {true, false, false, 0}, 0, {}},
        {"no server", {false, false, false, 0}, {false, false, false, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeOutputLevel level(c.before);
        Narrator narrator(defaults, parts, folder.path(), clips, level, clock);
        narrator.setMuted(true);
        narrator.turnOn();
        EXPECT_FALSE(narrator.muted());
        EXPECT_EQ(level.level(), c.after);
        EXPECT_EQ(level.unmutes, c.unmutes);
        EXPECT_EQ(level.volumes, c.volumes);
        EXPECT_EQ(narrator.macSilent(), Narrator::isSilent(c.after));
    }
}
