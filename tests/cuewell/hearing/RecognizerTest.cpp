/*
 * Pins down how Recognizer cuts one running transcription into segments at quiet times, and how it
 * carries on after a task ends or fails. With a fake recognition and a fake clock, a test reports
 * a result, drains the event loop and moves the clock to the millisecond at which a commit or
 * restart is due. Text already committed is skipped by its length, so later results of the same
 * task yield just their new part. The tests with real speech use the on-device recogniser and
 * check segments more loosely, since its exact words can vary.
 */
#include "Cuewell/hearing/Recognizer.h"
#include "FakeRecognition.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <atomic>

using testsupport::realWork;

using platform::Milliseconds;

namespace {

// The callbacks write into these lists and capture the fixture. The clock and the recognitions
// come before the recognizer, so they are destroyed after it.
class RecognizerTest : public ::testing::Test {
protected:
    // A quiet time of 0.9 s is what the steps of 899 + 1 ms and 900 ms below are measured against.
    void make(const QString& locale = QStringLiteral("en-US")) {
        recognizer = Recognizer::make(
            locale, platform::Seconds(0.9), [this](const QString& text) { segments.append(text); },
            [this](const QString& text) { partials.append(text); }, recognitions.source());
        recognizer->setOnError([this](const HearingError& error) { errors.append(error); });
    }
    // Speaks through the newest task and drains, so that the quiet time has begun before the test
    // moves the clock.
    void hear(const platform::SpeechResult& result) {
        recognitions.last()->result(result);
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    FakeRecognitions recognitions;
    std::shared_ptr<Recognizer> recognizer;
    QStringList segments;
    QStringList partials;
    QList<HearingError> errors;
};

}  // namespace

TEST_F(RecognizerTest, QuietCommitsTheNewWordsAndLaterTextStartsAfterThem) {
    make();
    ASSERT_EQ(recognitions.started.size(), 1);
    EXPECT_EQ(recognitions.last()->request.limit.count(), 0) << "one task runs until it is stopped";
    hear(saying(QStringLiteral("good morning")));
    clock.advance(Milliseconds(900));
    EXPECT_EQ(segments, QStringList{QStringLiteral("good morning")});

    // The task goes on: the same words and three more.
    hear(saying(QStringLiteral("good morning to you all")));
    // The 12 characters of "good morning" are committed and cut off the front. The partial keeps
    // the space that follows them, while the segment below comes trimmed.
    EXPECT_EQ(partials.last(), QStringLiteral(" to you all"));
    clock.advance(Milliseconds(899));
    EXPECT_EQ(segments.size(), 1);
    clock.advance(Milliseconds(1));
    EXPECT_EQ(segments, (QStringList{QStringLiteral("good morning"), QStringLiteral("to you all")}));
    // A quiet time with nothing new commits nothing.
    clock.advance(Milliseconds(5000));
    EXPECT_EQ(segments.size(), 2);
}

TEST_F(RecognizerTest, EachResultReplacesThePendingQuietTime) {
    make();
    hear(saying(QStringLiteral("one")));
    clock.advance(Milliseconds(500));
    hear(saying(QStringLiteral("one two")));
    // By now 1000 ms have passed since "one", which would have been committed at 900 ms had the
    // second result not started the wait again. It is due at 500 + 900 = 1400 ms.
    clock.advance(Milliseconds(500));
    EXPECT_TRUE(segments.isEmpty());
    clock.advance(Milliseconds(400));
    EXPECT_EQ(segments, QStringList{QStringLiteral("one two")});
}

TEST_F(RecognizerTest, AFinishedTaskCommitsAtOnceAndTheNextStartsSoonAfter) {
    make();
    hear(saying(QStringLiteral("see you")));
    // The task ends without an error. Its words are committed with the clock standing still, so
    // they do not wait for the quiet time.
    recognitions.last()->end();
    testsupport::drainEvents();
    EXPECT_EQ(segments, QStringList{QStringLiteral("see you")});
    EXPECT_TRUE(recognitions.last()->isCancelled());
    // The next task waits 100 ms even after a normal end, the same as after a first failure.
    clock.advance(Milliseconds(99));
    EXPECT_EQ(recognitions.started.size(), 1);
    clock.advance(Milliseconds(1));
    ASSERT_EQ(recognitions.started.size(), 2);
    // It takes over what the last one learnt of the source's sound.
    ASSERT_NE(recognitions.started[0]->request.sound, nullptr);
    EXPECT_EQ(recognitions.started[1]->request.sound, recognitions.started[0]->request.sound);
    // The new task starts from an empty transcription.
    hear(saying(QStringLiteral("again")));
    EXPECT_EQ(partials.last(), QStringLiteral("again"));
}

TEST_F(RecognizerTest, RepeatedFailuresRestartWithAGrowingDelay) {
    make();
    // The delay doubles from 100 ms and is held at 10 s: after 6400 ms the next would be 12,800,
    // so it becomes 10,000 and stays there.
    const int delays[] = {100, 200, 400, 800, 1600, 3200, 6400, 10000, 10000};
    for (int delay : delays) {
        const int before = recognitions.started.size();
        recognitions.last()->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
        testsupport::drainEvents();
        // Each delay is checked from both sides, 1 ms early and on time. The ASSERTs keep a missed
        // restart from ending the same task twice in the next round.
        clock.advance(Milliseconds(delay - 1));
        ASSERT_EQ(recognitions.started.size(), before) << delay;
        clock.advance(Milliseconds(1));
        ASSERT_EQ(recognitions.started.size(), before + 1) << delay;
    }
    EXPECT_EQ(errors.size(), 9);
    // A result in between starts the count again.
    hear(saying(QStringLiteral("fine")));
    recognitions.last()->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
    testsupport::drainEvents();
    // The delay is back at 100 ms instead of 10 s. One first task, nine restarts and this one make
    // 11.
    clock.advance(Milliseconds(100));
    EXPECT_EQ(recognitions.started.size(), 11);
}

TEST_F(RecognizerTest, SpacesAloneAreNoSegmentButStillCommitted) {
    make();
    platform::SpeechResult spaces;
    spaces.words.append({QStringLiteral("  "), 0, 0, 0.5});
    hear(spaces);
    // The quiet time commits the two spaces. Trimmed, they are empty, so the segment handler is
    // not called, but the committed length still moves on by two.
    clock.advance(Milliseconds(900));
    EXPECT_TRUE(segments.isEmpty());
    // The two committed characters still count against later text.
    hear(saying(QStringLiteral("hello")));
    EXPECT_EQ(partials.last(), QStringLiteral("llo"));
}

TEST_F(RecognizerTest, AfterStopNoTaskStartsAgain) {
    make();
    auto task = recognitions.last();
    // Stopping both ends the task's audio and cancels it.
    recognizer->stop();
    EXPECT_TRUE(task->audioEnded);
    EXPECT_TRUE(task->isCancelled());
    // A cancelled task may still report its end as an error. After a stop that must not set up a
    // restart, and the 20 s below are longer than the longest retry delay of 10 s.
    task->handlers.onEnd(HearingError{QStringLiteral("test"), 1, QStringLiteral("cancelled")});
    testsupport::drainEvents();
    clock.advance(Milliseconds(20000));
    EXPECT_EQ(recognitions.started.size(), 1);
    // Audio may still come in after the stop. Nothing is checked afterwards: the call just has to
    // return.
    recognizer->append(testsupport::quietAudio(0.5));
}

TEST_F(RecognizerTest, ALanguageWithoutAModelSaysSoInsteadOfHearingNothing) {
    // The error handler is set once Recognizer::make has returned, so the error has to reach a
    // handler that comes later.
    make(QStringLiteral("tr-TR"));
    testsupport::drainEvents();
    EXPECT_TRUE(recognitions.started.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].domain, QStringLiteral("Recognizer"));
    // The message names the language, not its code "tr-TR". Its beginning alone is compared, which
    // leaves the rest free to change.
    EXPECT_TRUE(errors[0].message.startsWith(QStringLiteral("Turkish can't be heard on this computer")));
}

TEST(RecognizerPermissionTest, NoPermissionIsNeeded) {
    // The answer comes from a coroutine; `waitFor` runs an event loop until it has finished.
    EXPECT_TRUE(QCoro::waitFor(Recognizer::authorizeIfNeeded()));
}

TEST(RecognizerSpeechTest, SpokenWordsBecomeASegmentAfterTheQuietTime) {
    QStringList segments;
    QStringList partials;
    auto recognizer = Recognizer::make(
        QStringLiteral("en-US"), platform::Seconds(0.7), [&](const QString& text) { segments.append(text); },
        [&](const QString& text) { partials.append(text); });
    const auto speech = testsupport::spokenAudio(QStringLiteral("Please tell me about the budget"));
    // Audio at the rate a microphone gives, converted on the way in.
    auto up = platform::Resampler::make(16000, 1, 48000, 2).value();
    const auto microphone = up->convert(testsupport::joined({speech, testsupport::quietAudio(1.0)}));
    for (const auto& piece : testsupport::piecesOf(microphone)) {
        recognizer->append(piece);
    }
    // There is no fake clock here, so the 0.7 s of quiet pass in real time.
    ASSERT_TRUE(testsupport::runUntil([&] { return !segments.isEmpty(); }, realWork));
    recognizer->stop();
    EXPECT_FALSE(partials.isEmpty());
    EXPECT_FALSE(segments.first().trimmed().isEmpty());
}

TEST(RecognizerSpeechTest, ALongCallKeepsEveryUtteranceWhole) {
    // 150 s of a call with the same saying every 20 s, two of them across
    // the end of a minute, fed faster than real time into the real
    // recogniser; the quiet time runs on the test's clock.
    testsupport::FakeClock clock;
    // Atomic because the recogniser may report on a thread of its own while the test waits on this
    // count.
    std::atomic<int> utterances = 0;
    const Recognition::Source real = Recognition::onDevice();
    Recognition::Source counted;
    counted.serves = real.serves;
    counted.start = [&utterances, real](const Recognition::Request& request, Recognition::Handlers handlers) {
        // The original handler is copied into the new one before it is replaced. It is called
        // before the count goes up, so once the test sees the count, the result has been passed on
        // and a drain can deliver it.
        handlers.onResult = [&utterances, onResult = handlers.onResult](const platform::SpeechResult& result) {
            onResult(result);
            if (result.final && !result.words.isEmpty()) {
                ++utterances;
            }
        };
        return real.start(request, std::move(handlers));
    };
    QStringList segments;
    auto recognizer = Recognizer::make(
        QStringLiteral("en-US"), platform::Seconds(0.9), [&](const QString& text) { segments.append(text); }, {},
        counted);
    const auto speech = testsupport::spokenAudio(QStringLiteral("Thank you for joining the meeting today"));
    // The saying that starts at 58.5 s must reach past the full minute: 58.5 + 1.8 = 60.3 s. The
    // one at 118.5 s crosses 120 s in the same way. Shorter speech would leave that case untested.
    ASSERT_GT(speech.duration(), 1.8);
    auto feed = [&](const platform::AudioBuffer& audio) {
        for (const auto& piece : testsupport::piecesOf(audio)) {
            recognizer->append(piece);
        }
    };
    // The sayings start at 18.5, 38.5, 58.5 ... 138.5 s.
    feed(testsupport::quietAudio(18.5));
    const int sayings = 7;
    for (int i = 0; i < sayings; ++i) {
        SCOPED_TRACE(i);
        // The quiet fills each round up to 20 s whatever the length of the speech, which keeps the
        // starts at their places. The last round ends with 5 s of quiet instead.
        feed(testsupport::joined({speech, testsupport::quietAudio(i + 1 < sayings ? 20.0 - speech.duration() : 5.0)}));
        // Waits for this round's utterance before moving on. The drain hands over its words, and
        // the 900 ms on the test's clock then commit them; without that step the sayings would not
        // be cut apart by the quiet time.
        ASSERT_TRUE(testsupport::runUntil([&] { return utterances.load() > i; }, realWork));
        testsupport::drainEvents();
        clock.advance(Milliseconds(900));
    }
    recognizer->stop();
    ASSERT_EQ(segments.size(), sayings) << segments.join(QStringLiteral(" | ")).toStdString();
    // The recogniser settles on the voice after its first utterance; from
    // then on every saying is heard whole (at least six of its seven words),
    // wherever it falls.
    for (const QString& segment : segments.mid(1)) {
        EXPECT_TRUE(segment.startsWith(QStringLiteral("thank you for joining"))) << segment.toStdString();
        EXPECT_GE(segment.split(u' ').size(), 6) << segment.toStdString();
    }
}

TEST_F(RecognizerTest, AudioAFailedTaskHadNotDecodedGoesFirstToTheNextOne) {
    make();
    auto first = recognitions.last();
    const platform::AudioBuffer waiting = testsupport::quietAudio(0.3);
    recognizer->append(testsupport::quietAudio(0.2));
    recognizer->append(waiting);
    // One buffer counts as undecoded, the last one. The two buffers differ in length, 0.2 and 0.3
    // s, so handing over the wrong one, or both, would show in the samples.
    first->undecoded = 1;
    first->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
    testsupport::drainEvents();
    clock.advance(Milliseconds(100));
    ASSERT_EQ(recognitions.started.size(), 2);
    const auto next = recognitions.last();
    ASSERT_EQ(next->appended.size(), 1);
    EXPECT_EQ(next->appended.first().samples(), waiting.samples());
}

TEST_F(RecognizerTest, AudioThatComesWhileNoTaskRunsGoesToTheNextOne) {
    // Speech, then some seconds of quiet, come after the failure before the
    // next task starts: that task hears what the failed one had not decoded
    // and all that came after it, the newest 5 s at most.
    const platform::AudioBuffer speech = testsupport::spokenAudio(QStringLiteral("hello there"));
    // With 0.2 s of quiet everything should fit into the 5 s that are kept; with 6.0 s it cannot,
    // and the oldest audio has to go.
    for (const double quiet : {0.2, 6.0}) {
        recognitions.started.clear();
        make();
        auto first = recognitions.last();
        recognizer->append(testsupport::quietAudio(0.2));
        recognizer->append(testsupport::quietAudio(0.3));
        first->undecoded = 1;
        first->end(HearingError{QStringLiteral("test"), 1, QStringLiteral("broke")});
        testsupport::drainEvents();
        const platform::AudioBuffer later = testsupport::joined({speech, testsupport::quietAudio(quiet)});
        // The failed task has ended and the next is due in 100 ms, so this audio has no task to go
        // to and must be kept until then.
        recognizer->append(later);
        clock.advance(Milliseconds(100));
        ASSERT_EQ(recognitions.started.size(), 2);
        const auto next = recognitions.last();
        // The undecoded 0.3 s and the later audio arrive joined in one buffer, with the older part
        // in front.
        ASSERT_EQ(next->appended.size(), 1);
        const QList<float> all = testsupport::joined({testsupport::quietAudio(0.3), later}).samples();
        const QList<float> heard = next->appended.first().samples();
        // Five seconds at 16,000 samples a second are 80,000 samples. In the round with 6.0 s of
        // quiet those lie wholly within the quiet, so both the undecoded audio and the speech have
        // dropped out.
        EXPECT_EQ(heard.size(), std::min(all.size(), qsizetype(5 * Recognition::sampleRate))) << quiet;
        EXPECT_EQ(heard, all.mid(all.size() - heard.size())) << "not the newest audio in order, after " << quiet;
        // Stops this recognizer before the next round makes another on the same clock and the same
        // fake recognitions.
        recognizer->stop();
    }
}
