#include "Cuewell/talks/Aloud.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "cuewell/hearing/FakeRecognition.h"
#include "cuewell/prompter/LoggedLines.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Beat spoken(int slide, const QString& say) {
    return Beat{slide, {}, std::nullopt, std::nullopt, say, std::nullopt};
}

Flow flowOf(const QStringList& says) {
    Flow flow;
    for (const QString& say : says) {
        flow.beats.append(spoken(0, say));
    }
    return flow;
}

// A buffer of 1,024 frames whose level is `db`.
platform::AudioBuffer loudness(double db) {
    const float rms = float(std::pow(10.0, db / 20.0));
    return platform::AudioBuffer(16000, 1, QList<float>(1024, rms));
}

// A reader over fake recognitions, fed by a prepared source of the test's
// own on the virtual clock.
class AloudTest : public ::testing::Test {
protected:
    void SetUp() override { AppLog::useFile(folder.filePath(u"app.log"_s)); }
    void TearDown() override {
        aloud.reset();
        testsupport::drainEvents();
        AppLog::flush();
        AppLog::useFile(QString());
    }

    void make(const Flow& flow) {
        aloud = std::make_unique<Aloud>(flow, u"en-US"_s, [this](std::optional<int> beat) { beats.append(beat); });
        aloud->ears = recognitions.source();
        aloud->watch = [](std::function<void()>) { return nullptr; };
    }
    void start(int beat = 0) {
        const auto failure = aloud->start(beat, [this](Aloud::Tap given) { tap = std::move(given); });
        ASSERT_FALSE(failure) << failure->toStdString();
        ASSERT_TRUE(tap);
    }
    // One buffer at that level, taken on the GUI thread.
    void level(double db) {
        tap(loudness(db));
        testsupport::drainEvents();
    }
    // The newest recognition's whole transcript so far, heard with voice.
    void say(const QString& text) {
        level(-20);
        recognitions.last()->result(saying(text));
        testsupport::drainEvents();
    }
    // Time passing with the voice sounding, or quiet.
    void pass(std::chrono::milliseconds time, bool voice = true) {
        for (auto gone = 0ms; gone < time; gone += 50ms) {
            if (voice) {
                level(-20);
            }
            clock.advance(50ms);
        }
    }
    // The words said one after the other within one recognition, `apart`.
    void speak(const QStringList& words, std::chrono::milliseconds apart = 300ms) {
        QStringList so;
        for (const QString& word : words) {
            so.append(word);
            say(so.join(u' '));
            pass(apart);
        }
    }
    QStringList closing() const {
        return promptertests::loggedLines(folder.filePath(u"app.log"_s), u"rehearsal over: "_s);
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    FakeRecognitions recognitions;
    QList<std::optional<int>> beats;
    Aloud::Tap tap;
    std::unique_ptr<Aloud> aloud;
};

const QString first = u"Our garden grows tomatoes beside the fence every summer"_s;
const QString second = u"Neighbours borrow ladders when apples ripen early"_s;
const QString third = u"Winter brings quiet evenings with books and candles"_s;

}  // namespace

TEST_F(AloudTest, AStartWithoutAMicrophoneSaysWhyAndStillLogsItsFigures) {
    struct Case {
        Aloud::NoInput why;
        QString sentence;
    };
    for (const Case& c :
         {Case{Aloud::NoInput::microphone, u"No microphone found."_s},
          Case{Aloud::NoInput::busy, u"The microphone isn't available right now. Is another app holding it?"_s}}) {
        make(flowOf({first, second}));
        aloud->open = [why = c.why](Aloud::Tap) { return why; };
        EXPECT_EQ(aloud->start(0), c.sentence);
        EXPECT_FALSE(aloud->listening());
        EXPECT_TRUE(beats.isEmpty());
    }
    const int words = int(ReadAlong::words(first + u' ' + second, false).size());
    EXPECT_EQ(closing(),
              QStringList(2, u"rehearsal over: 0 s, 0 of %1 words, 0 heard, 0 lines by the light, found again 0×, "
                             u"loudest -99 dB"_s.arg(words)));
}

TEST_F(AloudTest, TheLevelShowsTheVoiceBetweenMinusFiftyAndMinusTwelveDecibels) {
    make(flowOf({first}));
    start();
    for (const auto& [db, shown] :
         {std::pair{-50.0, 0.0f}, {-80.0, 0.0f}, {-12.0, 1.0f}, {-3.0, 1.0f}, {-31.0, 0.5f}}) {
        level(db);
        EXPECT_NEAR(aloud->level(), shown, 0.001) << db << " dB";
    }
    aloud->stop();
    EXPECT_EQ(aloud->level(), 0);
}

TEST_F(AloudTest, TheVoiceThresholdFollowsTheRoomsNoiseWithinItsLimits) {
    make(flowOf({first}));
    start();
    EXPECT_EQ(aloud->threshold(), -52);
    // Quiet moments pull the floor down fast, loud ones up slowly.
    for (int reading = 0; reading < 40; ++reading) {
        level(-70);
    }
    EXPECT_NEAR(aloud->floor(), -70, 0.01);
    EXPECT_EQ(aloud->threshold(), -58);
    for (int reading = 0; reading < 3000; ++reading) {
        tap(loudness(-40));
    }
    testsupport::drainEvents();
    EXPECT_GT(aloud->floor(), -53);
    EXPECT_EQ(aloud->threshold(), -45);
}

TEST_F(AloudTest, WordsHeardWithoutVoiceForFourSecondsDoNotMoveTheText) {
    make(flowOf({first}));
    start();
    recognitions.last()->result(saying(u"our garden grows"_s));
    testsupport::drainEvents();
    EXPECT_EQ(aloud->follower().read(), 0) << "no voice yet";
    level(-20);
    pass(4s, false);
    // From a recogniser that has heard all the sound it was given.
    platform::SpeechResult caughtUp = saying(u"our garden grows"_s);
    caughtUp.end = double(loudness(-20).frameCount()) / 16000;
    recognitions.last()->result(caughtUp);
    testsupport::drainEvents();
    EXPECT_EQ(aloud->follower().read(), 0) << "the voice is 4 s old";
    say(u"our garden grows"_s);
    EXPECT_EQ(aloud->follower().read(), 3);
}

TEST_F(AloudTest, WordsARecogniserBehindTheSoundGivesLateCountAsOfWhenTheirSoundCame) {
    // The voice, then 5 s of quiet the recogniser was given; the words of
    // the voice come as late as the recogniser is behind the sound (a busy
    // computer), or from a recogniser that heard all the quiet too.
    struct Case {
        const char* name;
        bool behind;
        int read;
    };
    for (const Case& each : {Case{"behind the sound", true, 3}, Case{"caught up", false, 0}}) {
        make(flowOf({first}));
        start();
        level(-20);
        const double voice = double(loudness(-20).frameCount()) / 16000;
        double given = voice;
        while (given < voice + 5) {
            tap(loudness(-90));
            clock.advance(64ms);
            given += double(loudness(-90).frameCount()) / 16000;
        }
        testsupport::drainEvents();
        recognitions.last()->result(
            speech({{u"our"_s, 0, 0.02, 0.9}, {u"garden"_s, 0.02, 0.04, 0.9}, {u"grows"_s, 0.04, voice, 0.9}}, false, 0,
                   each.behind ? voice : given));
        testsupport::drainEvents();
        EXPECT_EQ(aloud->follower().read(), each.read) << each.name;
    }
}

TEST_F(AloudTest, TheLastWordStopsTheReaderAndTellsTheEndOnce) {
    make(flowOf({u"Thanks everybody for listening today"_s}));
    start();
    ASSERT_EQ(beats, (QList<std::optional<int>>{0}));
    say(u"thanks everybody for listening today"_s);
    EXPECT_FALSE(aloud->listening());
    EXPECT_EQ(aloud->said(), 5);
    EXPECT_EQ(aloud->voice(), 5);
    EXPECT_EQ(beats, (QList<std::optional<int>>{0, std::nullopt}));
    say(u"thanks everybody for listening today again"_s);
    pass(1s);
    EXPECT_EQ(beats, (QList<std::optional<int>>{0, std::nullopt}));
    EXPECT_EQ(closing().size(), 1);
    EXPECT_TRUE(closing().value(0).startsWith(u"rehearsal over: 0 s, 5 of 5 words, 5 heard, 0 lines by the light"_s))
        << closing().value(0).toStdString();
}

TEST_F(AloudTest, ASentenceFromElsewhereIsFoundAgainButNearbyOrShortWordsAreNot) {
    make(flowOf({first, second, third}));
    start();
    // On the third line, the speaker goes back to the first: the follower
    // never moves back, the place is found again.
    aloud->go(2);
    say(u"our garden grows tomatoes beside"_s);
    EXPECT_EQ(aloud->follower().read(), 5);
    EXPECT_EQ(aloud->shown(), 0);
    EXPECT_EQ(beats.last(), 0);
    EXPECT_FALSE(aloud->away());

    // Back at the start of the second line, the last four words read are
    // said again: a run that ends where the reader is.
    aloud->go(1);
    speak({u"neighbours"_s, u"borrow"_s, u"ladders"_s, u"when"_s});
    const int read = aloud->follower().read();
    ASSERT_EQ(read, int(ReadAlong::words(first, false).size()) + 4);
    say(u"neighbours borrow ladders when neighbours borrow ladders when"_s);
    EXPECT_EQ(aloud->follower().read(), read);

    // Four words of four letters or fewer, however far away.
    const QStringList shortWords = ReadAlong::words(u"a b c d e f g h i j it was with and the"_s, false);
    EXPECT_EQ(Aloud::place({u"was"_s, u"with"_s, u"and"_s, u"the"_s}, shortWords, 0), std::nullopt);
    EXPECT_EQ(Aloud::place({u"was"_s, u"with"_s, u"and"_s, u"the"_s}, shortWords, 30), std::nullopt);
    aloud->stop();
    EXPECT_TRUE(closing().value(0).contains(u"found again 1×"_s)) << closing().value(0).toStdString();
}

TEST_F(AloudTest, FindingThePlaceAllowsOneWordLeftOutOrAdded) {
    const QStringList words = ReadAlong::words(first + u' ' + second + u' ' + third, false);
    // Left out: "when"; added: "really".
    EXPECT_EQ(Aloud::place({u"borrow"_s, u"ladders"_s, u"apples"_s, u"ripen"_s}, words, 0), 9 + 6);
    EXPECT_EQ(Aloud::place({u"borrow"_s, u"ladders"_s, u"really"_s, u"when"_s, u"apples"_s}, words, 0), 9 + 5);
    // Two mismatches end the walk before four words matched.
    EXPECT_EQ(Aloud::place({u"borrow"_s, u"really"_s, u"truly"_s, u"ladders"_s, u"when"_s}, words, 0), std::nullopt);
    // Only the last five heard words count.
    EXPECT_EQ(Aloud::place({u"xylophone"_s, u"zebra"_s, u"brings"_s, u"quiet"_s, u"evenings"_s, u"with"_s}, words, 0),
              9 + 7 + 5);
}

TEST_F(AloudTest, UnrelatedWordsSetAwayUntilTheReaderMovesOrJumps) {
    make(flowOf({first, second, third}));
    start();
    say(u"our garden"_s);
    say(u"our garden pizza rocket engine volcano"_s);
    EXPECT_TRUE(aloud->away());
    say(u"our garden pizza rocket engine volcano grows tomatoes"_s);
    EXPECT_FALSE(aloud->away()) << "read " << aloud->follower().read();

    say(u"our garden pizza rocket engine volcano grows tomatoes elephants marble sofa trumpet"_s);
    EXPECT_TRUE(aloud->away());
    aloud->go(2);
    EXPECT_FALSE(aloud->away());
}

TEST_F(AloudTest, NoWordForEightSecondsIsSilentUntilTheFirstOne) {
    make(flowOf({first, second}));
    start();
    pass(8s, false);
    EXPECT_FALSE(aloud->silent());
    pass(100ms, false);
    EXPECT_TRUE(aloud->silent());
    say(u"our garden grows"_s);
    pass(100ms);
    EXPECT_FALSE(aloud->silent());
    pass(3s);
    EXPECT_EQ(aloud->seconds(), 3);
}

TEST_F(AloudTest, ALineFinishesByTheLightOnceEnoughOfItWasHeard) {
    struct Case {
        int words;
        int heard;
        bool finishes;
    };
    const QStringList pool{u"red"_s, u"sun"_s, u"hat"_s, u"cup"_s, u"dog"_s, u"pen"_s, u"box"_s,
                           u"car"_s, u"map"_s, u"bee"_s, u"fig"_s, u"jar"_s, u"kit"_s, u"log"_s,
                           u"mug"_s, u"nut"_s, u"owl"_s, u"pig"_s, u"rug"_s, u"tub"_s};
    for (const Case& c : {Case{10, 6, true}, Case{10, 5, false}, Case{20, 16, true}, Case{20, 15, false},
                          Case{6, 3, true}, Case{6, 2, false}}) {
        beats.clear();
        make(flowOf({pool.mid(0, c.words).join(u' '), u"Then the closing words arrive"_s}));
        start();
        speak(pool.mid(0, c.heard), 250ms);
        // The voice goes on with words recognition has not confirmed yet.
        pass(1s);
        EXPECT_EQ(aloud->shown() == 1, c.finishes) << c.words << " words, " << c.heard << " heard";
        if (c.finishes) {
            EXPECT_EQ(beats.last(), 1);
        }
        aloud->stop();
        EXPECT_TRUE(closing().last().contains(c.finishes ? u"1 lines by the light"_s : u"0 lines by the light"_s))
            << closing().last().toStdString();
    }
}

TEST_F(AloudTest, GoingToABeatShowsItsFirstSpokenLineAndRestartsRecognition) {
    Flow flow = flowOf({first, second, third});
    flow.beats.insert(1, spoken(0, QString()));
    make(flow);
    start();
    ASSERT_EQ(beats, (QList<std::optional<int>>{0}));
    // A beat with nothing to say: the next one that has.
    aloud->go(1);
    EXPECT_EQ(beats.last(), 2);
    EXPECT_EQ(aloud->shown(), 1);
    EXPECT_EQ(aloud->tokens(), PrompterText::tokens(second));
    // Past the last spoken beat: nothing changes.
    const auto calls = beats.size();
    aloud->go(4);
    EXPECT_EQ(beats.size(), calls);
    EXPECT_EQ(aloud->shown(), 1);
    // The line already shown: recognition starts again all the same.
    const auto started = recognitions.started.size();
    aloud->go(2);
    EXPECT_GT(recognitions.started.size(), started);
    EXPECT_TRUE(recognitions.started.at(started - 1)->isCancelled());
    EXPECT_EQ(aloud->follower().read(), int(ReadAlong::words(first, false).size()));
}

TEST_F(AloudTest, AfterStoppingNothingIsHeardOrTicks) {
    make(flowOf({first, second}));
    start();
    say(u"our garden"_s);
    const auto recognition = recognitions.last();
    aloud->stop();
    aloud->stop();
    EXPECT_EQ(closing().size(), 1);
    recognition->result(saying(u"our garden grows tomatoes"_s));
    level(-20);
    pass(1s);
    EXPECT_EQ(aloud->follower().read(), 2);
    EXPECT_EQ(aloud->level(), 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

// A line of short words (numbers read as digits, "we did it for you") is
// found again when the last five words heard run through it one after the
// other; fewer, or five with one left out or added, are not.
TEST_F(AloudTest, FiveShortWordsInARowAreFoundAgain) {
    const QStringList words = ReadAlong::words(
        u"One two three four five six seven. Then we did it for you and me. Thank you all for listening today."_s,
        false);
    ASSERT_EQ(words.mid(0, 3), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    const int end = int(words.size());
    struct Case {
        const char* what;
        QString heard;
        std::optional<int> found;
    };
    const Case cases[] = {
        {"numbers read again", u"one two three four five six seven"_s, 7},
        {"short words read again", u"then we did it for you"_s, 7 + 6},
        {"four short words", u"we did it for"_s, std::nullopt},
        {"one word added", u"three four apple five six"_s, std::nullopt},
        {"one word left out", u"two three five six seven"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Aloud::place(ReadAlong::words(c.heard, false), words, end), c.found) << c.what;
    }

    // In a rehearsal: back from the last line to the first, and on from there.
    make(flowOf({u"One two three four five six seven."_s, u"Then we did it for you and me."_s,
                 u"Thank you all for listening today."_s}));
    start();
    aloud->go(2);
    say(u"one two three four five"_s);
    EXPECT_EQ(aloud->shown(), 0);
    EXPECT_EQ(aloud->follower().read(), 5);
    EXPECT_FALSE(aloud->away());
    aloud->stop();
    EXPECT_TRUE(closing().value(0).contains(u"found again 1×"_s)) << closing().value(0).toStdString();
}

// Words heard that are not yet in the text are heard all the same: eight
// seconds later the reader does not ask whether the microphone is on.
TEST_F(AloudTest, WordsHeardThatDoNotFollowTheTextAreNotSilence) {
    make(flowOf({first, second}));
    start();
    say(u"well so"_s);
    pass(8100ms, false);
    EXPECT_FALSE(aloud->silent());
    EXPECT_EQ(aloud->follower().read(), 0);
    EXPECT_EQ(aloud->seconds(), 0);
}
