/*
 * Runs the live transcriber against fake recognitions and records the partials, segments, scores,
 * phrase ends and errors it reports. The engine starts through the event loop, so a test drains
 * events before it takes hold of a recognition, then delivers results or ends it by hand, while a
 * fake clock moves the quiet and restart waits. A recognition counts time from its own start and
 * the engine reports on the clock of the whole stream, so expected times add the audio that came
 * before. The last test hears synthesised speech with the real recogniser.
 */
#include "Cuewell/hearing/LiveTranscriber.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "FakeRecognition.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using testsupport::realWork;

using Span = LiveTranscriber::Span;
using TextRun = LiveTranscriber::Run;
using platform::SpeechWord;

namespace {

// One scored phrase; the span is in seconds of the stream and not of the recognition.
struct Scored {
    QString text;
    double confidence;
    Span sound;
};

// An engine on fake recognitions, with everything it reports written down.
class LiveTranscriberTest : public ::testing::Test {
protected:
    // The error and phrase end handlers are set after the engine is made but before events are
    // drained. Nothing starts until then, so a failure at the start is recorded too.
    std::shared_ptr<LiveTranscriber> make(platform::Seconds quiet = platform::Seconds(0.9),
                                          const QString& locale = QStringLiteral("en-US")) {
        engine = LiveTranscriber::make(
            locale, quiet, [this](const QString& text) { events.append(QStringLiteral("segment:") + text); },
            [this](const QString& text) { events.append(QStringLiteral("partial:") + text); },
            [this](const QString& text, double confidence, Span sound) {
                scored.append({text, confidence, sound});
            },
            recognitions.source());
        engine->setOnError([this](const HearingError& error) { errors.append(error); });
        engine->setOnPhraseEnd([this](double at) { phraseEnds.append(at); });
        return engine;
    }
    // Results go to the newest recognition, so after a restart the old one gets none. Draining
    // runs what the engine posted before the test looks.
    void deliver(const platform::SpeechResult& result) {
        recognitions.last()->result(result);
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    FakeRecognitions recognitions;
    std::shared_ptr<LiveTranscriber> engine;
    QStringList events;
    QList<Scored> scored;
    QList<double> phraseEnds;
    QList<HearingError> errors;
};

// Lays the words out half a second apart, each 0.4 s long: the second starts at 0.5, the fifth at
// 2.0. The spaces between them carry neither a span nor a confidence, so a mean over the words
// must pass them by.
QList<TextRun> wordRuns(const QList<std::pair<QString, double>>& words) {
    QList<TextRun> runs;
    double at = 0;
    for (const auto& [text, confidence] : words) {
        if (!runs.isEmpty()) {
            runs.append(TextRun{QStringLiteral(" "), std::nullopt, std::nullopt});
        }
        runs.append(TextRun{text, Span{at, at + 0.4}, confidence});
        at += 0.5;
    }
    return runs;
}

}  // namespace

TEST_F(LiveTranscriberTest, AFinalResultGivesThePartialThenTheSegmentWithScoreAndPhraseEnd) {
    make();
    // 12 seconds of audio go by before the recogniser starts.
    engine->append(testsupport::quietAudio(12.0));
    testsupport::drainEvents();
    ASSERT_EQ(recognitions.started.size(), 1);

    // The recognition's 1.0 is 13.0 on the stream after the 12 seconds before it. The score is the
    // mean of the two words, (0.9 + 0.8) / 2 = 0.85.
    deliver(speech({{"hello", 1.0, 1.6, 0.9}, {"there", 1.7, 2.5, 0.8}}, true, 1.0, 2.5));
    EXPECT_EQ(events, (QStringList{"partial:hello there", "segment:hello there"}));
    ASSERT_EQ(scored.size(), 1);
    EXPECT_NEAR(scored[0].confidence, 0.85, 1e-9);
    EXPECT_EQ(scored[0].sound, (Span{13.0, 14.5}));
    EXPECT_EQ(phraseEnds, QList<double>{14.5});
}

TEST_F(LiveTranscriberTest, WordsAlreadyDeliveredAreNotDeliveredAgain) {
    make();
    testsupport::drainEvents();
    deliver(speech({{"one", 0.0, 0.5, 0.9}, {"two", 0.5, 1.0, 0.9}}, true, 0.0, 1.0));
    events.clear();
    // The repeat of "two" ends at the committed time and is dropped.
    deliver(speech({{"two", 0.5, 1.0, 0.9}, {"three", 1.0, 1.5, 0.9}}, true, 0.5, 1.5));
    EXPECT_EQ(events, (QStringList{"partial:three", "segment:three"}));

    // Only old words: nothing delivered, no phrase end, but committed moves.
    events.clear();
    phraseEnds.clear();
    // The result reaches to 2.0 although its last word ends at 1.5, and the reach is what counts
    // as committed. That is why "late", ending at 1.9, is ignored below and "four", ending at 2.5,
    // is not.
    deliver(speech({{"three", 1.0, 1.5, 0.9}}, true, 1.0, 2.0));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(phraseEnds.isEmpty());
    // A revisable result that ends within what was committed changes nothing.
    deliver(speech({{"late", 1.2, 1.9, 0.9}}, false, 1.2, 1.9));
    EXPECT_TRUE(events.isEmpty());
    deliver(speech({{"four", 2.0, 2.5, 0.9}}, false, 2.0, 2.5));
    EXPECT_EQ(events, QStringList{"partial:four"});
}

TEST_F(LiveTranscriberTest, QuietAfterTheLastNewWordsForcesThePhraseToEnd) {
    make(platform::Seconds(0.9));
    testsupport::drainEvents();
    auto recognition = recognitions.last();
    deliver(speech({{"so", 0.0, 0.3, 0.9}}, false, 0.0, 0.3));
    clock.advance(platform::Milliseconds(1000));
    // A new word starts the wait over: the phrase is forced to end 1.5 s after "then", which is
    // 2.5 s after "so". The wait is longer than the 0.9 s of quiet the engine was made with.
    deliver(speech({{"so", 0.0, 0.3, 0.9}, {"then", 0.3, 0.8, 0.9}}, false, 0.0, 0.8));
    clock.advance(platform::Milliseconds(1499));
    EXPECT_TRUE(recognition->finalized.isEmpty());
    clock.advance(platform::Milliseconds(1));
    // This end gives no time, where endPhrase passes one on.
    EXPECT_EQ(recognition->finalized, (QList<std::optional<double>>{std::nullopt}));
}

TEST_F(LiveTranscriberTest, EndPhraseOnlyWhenWordsArePendingWellPastTheCommittedAudio) {
    make();
    // The two seconds before the start put the recognition's zero at 2.0 on the stream, so
    // endPhrase(3.5) reaches it as 1.5, past the bar of 1.3.
    engine->append(testsupport::quietAudio(2.0));
    testsupport::drainEvents();
    auto recognition = recognitions.last();
    deliver(speech({{"one", 0.0, 1.0, 0.9}}, true, 0.0, 1.0));
    engine->endPhrase(2.5);  // no words in progress
    deliver(speech({{"two", 1.0, 1.4, 0.9}}, false, 1.0, 1.4));
    engine->endPhrase(3.3);  // 1.3 on the recogniser's clock: not past 1.0 + 0.3
    EXPECT_TRUE(recognition->finalized.isEmpty());
    engine->endPhrase(3.5);
    ASSERT_EQ(recognition->finalized.size(), 1);
    EXPECT_NEAR(*recognition->finalized[0], 1.5, 1e-9);
}

TEST_F(LiveTranscriberTest, ALowConfidencePhraseIsScoredByItsConfidentTail) {
    // All five words average 2.9 / 5 = 0.58, the last four 2.7 / 4 = 0.675. The last three alone
    // would give 0.8, yet the tail takes in "we" as well.
    const QList<TextRun> runs = wordRuns({{"uh", 0.2}, {"we", 0.3}, {"will", 0.9}, {"start", 0.8}, {"now", 0.7}});
    EXPECT_NEAR(LiveTranscriber::confidence(runs), 0.58, 1e-9);
    const auto tail = LiveTranscriber::confidentTail(runs);
    ASSERT_TRUE(tail.has_value());
    EXPECT_EQ(tail->text, QStringLiteral("we will start now"));
    EXPECT_NEAR(tail->confidence, 0.675, 1e-9);
    EXPECT_DOUBLE_EQ(tail->start, 0.5);

    // Three words give no tail, however sure the last two are, and neither do these four, which
    // average 0.7 as they stand.
    EXPECT_FALSE(LiveTranscriber::confidentTail(wordRuns({{"a", 0.1}, {"b", 0.9}, {"c", 0.9}})).has_value());
    EXPECT_FALSE(LiveTranscriber::confidentTail(wordRuns({{"a", 0.5}, {"b", 0.5}, {"c", 0.9}, {"d", 0.9}})));

    make();
    engine->append(testsupport::quietAudio(10.0));
    testsupport::drainEvents();
    deliver(speech({{"uh", 0.0, 0.4, 0.2},
                    {"we", 0.5, 0.9, 0.3},
                    {"will", 1.0, 1.4, 0.9},
                    {"start", 1.5, 1.9, 0.8},
                    {"now", 2.0, 2.4, 0.7}},
                   true, 0.0, 2.4));
    ASSERT_EQ(scored.size(), 1);
    EXPECT_EQ(scored[0].text, QStringLiteral("we will start now"));
    EXPECT_NEAR(scored[0].confidence, 0.675, 1e-9);
    // The span starts with the tail, at 10 + 0.5, and not with "uh" at 10.0.
    EXPECT_NEAR(scored[0].sound.low, 10.5, 1e-9);
    EXPECT_NEAR(scored[0].sound.high, 12.4, 1e-9);
    // The whole phrase is still the segment.
    EXPECT_EQ(events.last(), QStringLiteral("segment:uh we will start now"));
}

TEST_F(LiveTranscriberTest, FailuresRestartWithAGrowingDelay) {
    make();
    testsupport::drainEvents();
    ASSERT_EQ(recognitions.started.size(), 1);
    // No result comes between the failures, so the wait grows by a second each time until it stays
    // at ten.
    const int delays[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int delay : delays) {
        const int before = recognitions.started.size();
        recognitions.last()->end(HearingError{QStringLiteral("test"), 7, QStringLiteral("broke")});
        testsupport::drainEvents();
        EXPECT_TRUE(recognitions.last()->isCancelled());
        // Stopping a millisecond short shows that the restart is not early. The count is asserted
        // because the next round ends the recognition this one must have started.
        clock.advance(platform::Milliseconds(delay * 1000 - 1));
        ASSERT_EQ(recognitions.started.size(), before) << "delay " << delay;
        clock.advance(platform::Milliseconds(1));
        testsupport::drainEvents();
        ASSERT_EQ(recognitions.started.size(), before + 1) << "delay " << delay;
    }
    EXPECT_EQ(errors.size(), 11);
    EXPECT_EQ(errors.first(), (HearingError{QStringLiteral("test"), 7, QStringLiteral("broke")}));
    // Each restart takes over what the tasks before it learnt of the sound.
    ASSERT_NE(recognitions.started.first()->request.sound, nullptr);
    for (const auto& started : recognitions.started) {
        EXPECT_EQ(started->request.sound, recognitions.started.first()->request.sound);
    }
}

TEST_F(LiveTranscriberTest, AudioDuringARestartStillCountsOnTheStreamClock) {
    make();
    testsupport::drainEvents();
    // The first restart waits a second, and the 3 s that come in meanwhile belong to the stream.
    // The new recognition starts at 3.0, so its 1.0 is 4.0.
    recognitions.last()->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
    testsupport::drainEvents();
    engine->append(testsupport::quietAudio(3.0));
    clock.advance(platform::Milliseconds(1000));
    testsupport::drainEvents();
    deliver(speech({{"hi", 0.5, 1.0, 0.9}}, true, 0.5, 1.0));
    ASSERT_EQ(phraseEnds.size(), 1);
    EXPECT_NEAR(phraseEnds[0], 4.0, 1e-9);
}

// How far behind the sound the engine is: what its recognition has not
// heard through, none while a failed one waits for the next.
TEST_F(LiveTranscriberTest, ItsBacklogIsWhatItsRecognitionHasNotHeardThrough) {
    make();
    testsupport::drainEvents();
    EXPECT_EQ(engine->backlog(), platform::Seconds(0));
    for (int second = 0; second < 3; ++second) {
        engine->append(testsupport::quietAudio(1.0));
    }
    // Three seconds went in but only 2 are undecoded: the backlog follows the recognition and not
    // the amount of audio appended.
    recognitions.last()->undecoded = 2;
    EXPECT_NEAR(engine->backlog().count(), 2.0, 0.05);
    recognitions.last()->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
    testsupport::drainEvents();
    EXPECT_EQ(engine->backlog(), platform::Seconds(0));
    engine->stop();
    EXPECT_EQ(engine->backlog(), platform::Seconds(0));
}

TEST_F(LiveTranscriberTest, StoppedBeforeItStartsItNeverStarts) {
    make();
    // The start is still waiting in the event loop, and stop must win over it.
    engine->stop();
    testsupport::drainEvents();
    EXPECT_TRUE(recognitions.started.isEmpty());
}

TEST_F(LiveTranscriberTest, AfterStopNoAudioGoesOnAndFailuresAreSilent) {
    make();
    testsupport::drainEvents();
    auto recognition = recognitions.last();
    engine->stop();
    testsupport::drainEvents();
    EXPECT_TRUE(recognition->isCancelled());
    engine->append(testsupport::quietAudio(1.0));
    EXPECT_TRUE(recognition->appended.isEmpty());
    // Calls the handler directly, like an end that was already on its way when the engine stopped.
    // The 20 s after it are twice the longest restart wait.
    recognition->handlers.onEnd(HearingError{QStringLiteral("test"), 1, QStringLiteral("late")});
    testsupport::drainEvents();
    clock.advance(platform::Milliseconds(20000));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(recognitions.started.size(), 1);
}

TEST_F(LiveTranscriberTest, ALanguageWithoutAModelSaysOnceHowItCanBeHeard) {
    make(platform::Seconds(0.9), QStringLiteral("tr-TR"));
    testsupport::drainEvents();
    // Two minutes leave time for many restarts, and as many errors, if a missing model were
    // treated as an ordinary failure.
    clock.advance(platform::Milliseconds(120000));
    testsupport::drainEvents();
    ASSERT_EQ(errors.size(), 1) << "said once, not again every few seconds";
    EXPECT_EQ(errors[0].domain, QStringLiteral("LiveTranscriber"));
    EXPECT_EQ(errors[0].code, 2);
    EXPECT_EQ(errors[0].message, PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR")));
    EXPECT_TRUE(errors[0].message.contains(QStringLiteral("ElevenLabs")));
    EXPECT_TRUE(recognitions.started.isEmpty());
    EXPECT_FALSE(LiveTranscriber::supports(QStringLiteral("tr-TR")));
    EXPECT_TRUE(LiveTranscriber::supports(QStringLiteral("en-US")));
}

TEST_F(LiveTranscriberTest, AudioOfAnotherFormatIsConvertedAndTheSameFormatPassesThrough) {
    make();
    testsupport::drainEvents();
    auto recognition = recognitions.last();
    engine->append(testsupport::quietAudio(0.5));
    // One second in stereo at 48 kHz. It must arrive as 16 kHz mono and still last a second, which
    // makes 1.5 with the half second before it.
    engine->append(platform::AudioBuffer::silence(48000, 2, 48000));
    ASSERT_GE(recognition->appended.size(), 2);
    for (const auto& buffer : recognition->appended) {
        EXPECT_EQ(buffer.sampleRate(), 16000);
        EXPECT_EQ(buffer.channels(), 1);
    }
    EXPECT_NEAR(recognition->appendedSeconds(), 1.5, 0.05);
}

// The real recogniser on speech made by espeak-ng.
TEST(LiveTranscriberSpeechTest, SpokenWordsBecomePartialsAndAScoredPhraseOnTheStreamClock) {
    QStringList partials;
    QStringList segments;
    QList<Scored> scored;
    QList<double> phraseEnds;
    auto engine = LiveTranscriber::make(
        QStringLiteral("en-US"), platform::Seconds(0.9), [&](const QString& text) { segments.append(text); },
        [&](const QString& text) { partials.append(text); },
        [&](const QString& text, double confidence, Span sound) {
            scored.append({text, confidence, sound});
        });
    engine->setOnPhraseEnd([&](double at) { phraseEnds.append(at); });
    testsupport::drainEvents();

    const auto speech = testsupport::spokenAudio(QStringLiteral("Thank you for joining the meeting today"));
    engine->append(testsupport::quietAudio(2.0));
    // The 1.5 s of quiet behind the words is longer than the engine's 0.9, so there is a pause at
    // which the phrase can end.
    for (const auto& piece : testsupport::piecesOf(testsupport::joined({speech, testsupport::quietAudio(1.5)}))) {
        engine->append(piece);
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return !segments.isEmpty(); }, realWork));
    engine->stop();

    EXPECT_GT(partials.size(), 1);
    EXPECT_EQ(partials.last(), segments.first());
    ASSERT_FALSE(scored.isEmpty());
    // The speech starts 2.0 s into the stream. The bounds leave 0.1 s before it and 0.8 s after
    // its end, as a real recogniser does not place words exactly.
    EXPECT_GE(scored[0].sound.low, 1.9);
    EXPECT_LE(scored[0].sound.high, 2.0 + speech.duration() + 0.8);
    EXPECT_GT(scored[0].confidence, 0.0);
    ASSERT_FALSE(phraseEnds.isEmpty());
    EXPECT_GE(phraseEnds[0], scored[0].sound.high);
}
