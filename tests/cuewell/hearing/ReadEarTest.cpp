/*
 * Pins down how ReadEar turns a recogniser's results into transcripts and segments, and how it
 * replaces its recognition task without losing words or audio. Most tests push results into a fake
 * recognition by hand, drain the event loop so the handlers run, and move a fake clock to fire the
 * pause, renewal and retry timers. The order matters: a result must be drained before the clock
 * moves, or the pause would not count from it. Two further tests run real speech through the
 * on-device recogniser in real time, and one checks that BothEars passes calls on to two engines.
 */
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/hearing/BothEars.h"
#include "FakeRecognition.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>

using testsupport::realWork;

using platform::Milliseconds;

namespace {

// The handlers capture the fixture and write into its lists. The clock and the fake recognitions
// are declared before the ear, so they outlive it when the fixture is torn down.
class ReadEarTest : public ::testing::Test {
protected:
    // The pause is 0.8 s, which is where the steps of 799 + 1 ms and 800 ms below come from.
    // Calling it a second time in one test replaces the ear.
    void make(const QString& locale = QStringLiteral("en-US")) {
        ear = ReadEar::make(
            locale, platform::Seconds(0.8),
            [this](const QString& text, int generation) {
                // The generation is kept beside the text, so a test can tell which task a
                // transcript came from: 1 for the first task, 2 for the one that replaced it.
                transcripts.append({text, generation});
            },
            [this](const QString& text) { segments.append(text); }, recognitions.source());
        ear->setOnError([this](const HearingError& error) { errors.append(error); });
    }
    // Without a task the result comes from the newest one. Draining here means the handlers have
    // run by the time the caller looks at the lists or moves the clock.
    void hear(const platform::SpeechResult& result, std::shared_ptr<FakeRecognition> task = nullptr) {
        (task ? task : recognitions.last())->result(result);
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    FakeRecognitions recognitions;
    std::shared_ptr<ReadEar> ear;
    QList<std::pair<QString, int>> transcripts;
    QStringList segments;
    QList<HearingError> errors;
};

// Gives word0, word1 and so on: distinct and at least five letters long, so hintWords drops none
// of them for being short or repeated.
QStringList longWords(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words.append(QStringLiteral("word%1").arg(i));
    }
    return words;
}

}  // namespace

// The pause counts from the latest result: the two gaps of 300 ms stay below 800 ms, so no segment
// comes between the partial results.
TEST_F(ReadEarTest, ResultsGiveTheWholeTranscriptAndAPauseGivesTheNewWords) {
    make();
    ASSERT_EQ(recognitions.started.size(), 1);
    hear(saying(QStringLiteral("once")));
    clock.advance(Milliseconds(300));
    hear(saying(QStringLiteral("once upon")));
    clock.advance(Milliseconds(300));
    hear(saying(QStringLiteral("once upon a time")));
    EXPECT_EQ(transcripts, (QList<std::pair<QString, int>>{{"once", 1}, {"once upon", 1}, {"once upon a time", 1}}));
    clock.advance(Milliseconds(799));
    testsupport::drainEvents();
    EXPECT_TRUE(segments.isEmpty());
    clock.advance(Milliseconds(1));
    testsupport::drainEvents();
    EXPECT_EQ(segments, QStringList{QStringLiteral("once upon a time")});
    // A task's transcript keeps growing, so this result repeats the words already sent. The next
    // segment must hold just what follows them: "there was".
    hear(saying(QStringLiteral("once upon a time there was")));
    clock.advance(Milliseconds(800));
    testsupport::drainEvents();
    EXPECT_EQ(segments.last(), QStringLiteral("there was"));
}

TEST_F(ReadEarTest, AFinalResultSendsThePendingWordsAndStartsTheNextGeneration) {
    make();
    hear(saying(QStringLiteral("the end")));
    hear(saying(QStringLiteral("the end of it")), nullptr);
    // Ends the task without an error. The fake clock stands still in this test, so neither the
    // segment nor the restart can come from the 0.8 s pause or a retry delay.
    recognitions.last()->end();
    // The restart and the segment follow as work of their own.
    ASSERT_TRUE(testsupport::runUntil([&] { return !segments.isEmpty(); }, realWork));
    EXPECT_EQ(transcripts.last(), (std::pair<QString, int>{"the end of it", 1}));
    EXPECT_EQ(segments, QStringList{QStringLiteral("the end of it")});
    ASSERT_EQ(recognitions.started.size(), 2);
    // The next task takes over what the last one learnt of the source's
    // sound; another ear's tasks learn their own.
    ASSERT_NE(recognitions.started[0]->request.sound, nullptr);
    EXPECT_EQ(recognitions.started[1]->request.sound, recognitions.started[0]->request.sound);
    FakeRecognitions others;
    const auto other = ReadEar::make(
        QStringLiteral("en-US"), platform::Seconds(0.8), [](const QString&, int) {}, {}, others.source());
    ASSERT_EQ(others.started.size(), 1);
    EXPECT_NE(others.last()->request.sound, recognitions.started[0]->request.sound);
    other->stop();
    // The newest task is now the second one. Its transcript starts empty, so "next" stands alone
    // and carries generation 2.
    hear(saying(QStringLiteral("next")));
    EXPECT_EQ(transcripts.last(), (std::pair<QString, int>{"next", 2}));
}

TEST_F(ReadEarTest, ResultsOfAReplacedTaskAreIgnored) {
    make();
    auto first = recognitions.last();
    ear->expect({QStringLiteral("hello"), QStringLiteral("world")});
    ASSERT_EQ(recognitions.started.size(), 2);
    // The handler is called directly, as a result would arrive that was reported just as the task
    // was replaced. The drain after it gives the result its chance to come through, without which
    // the empty list would prove nothing.
    first->handlers.onResult(saying(QStringLiteral("stale words")));
    testsupport::drainEvents();
    EXPECT_TRUE(transcripts.isEmpty());
}

// Words of one or two letters are dropped, repeats are compared with their case ("the" goes once,
// "cat" and "Cat" both stay), and the order of first appearance is kept. Of 150 words the first
// 100 remain.
TEST_F(ReadEarTest, HintsKeepLongWordsOnceAndAtMostAHundred) {
    EXPECT_TRUE(ReadEar::hintWords({QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("to")}).isEmpty());
    EXPECT_EQ(ReadEar::hintWords(
                  {QStringLiteral("the"), QStringLiteral("cat"), QStringLiteral("the"), QStringLiteral("Cat")}),
              (QStringList{QStringLiteral("the"), QStringLiteral("cat"), QStringLiteral("Cat")}));
    const QStringList many = ReadEar::hintWords(longWords(150));
    EXPECT_EQ(many, longWords(100));

    make();
    // No word here is long enough to be a hint, so there is nothing new to tell the recogniser and
    // the running task stays.
    ear->expect({QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("to")});
    EXPECT_EQ(recognitions.started.size(), 1);
    ear->expect({QStringLiteral("script"), QStringLiteral("words")});
    // The same hints again must not replace the task: one restart for the two calls makes two
    // tasks in total.
    ear->expect({QStringLiteral("script"), QStringLiteral("words")});
    ASSERT_EQ(recognitions.started.size(), 2);
    EXPECT_EQ(recognitions.last()->request.hints, (QStringList{QStringLiteral("script"), QStringLiteral("words")}));
    // Unlike `expect`, `hint` leaves the running task alone, so no audio has to change hands for
    // it.
    ear->hint({QStringLiteral("later"), QStringLiteral("ones")});
    EXPECT_EQ(recognitions.started.size(), 2);
    // The hint takes effect with the next task.
    clock.advance(Milliseconds(50000));
    ASSERT_EQ(recognitions.started.size(), 3);
    EXPECT_EQ(recognitions.last()->request.hints, (QStringList{QStringLiteral("later"), QStringLiteral("ones")}));
}

TEST_F(ReadEarTest, TheTaskIsRenewedEveryFiftySeconds) {
    make();
    hear(saying(QStringLiteral("still reading")));
    // The 0.8 s pause passes within this step and sends the words. The renewal 1 ms later must not
    // send them again, which is why one segment is expected below.
    clock.advance(Milliseconds(49999));
    EXPECT_EQ(recognitions.started.size(), 1);
    clock.advance(Milliseconds(1));
    testsupport::drainEvents();
    EXPECT_EQ(recognitions.started.size(), 2);
    EXPECT_TRUE(recognitions.started.first()->isCancelled());
    EXPECT_EQ(segments, QStringList{QStringLiteral("still reading")});
    // The 50 s count anew from each renewal, so a third task starts at 100 s.
    clock.advance(Milliseconds(50000));
    EXPECT_EQ(recognitions.started.size(), 3);
}

TEST_F(ReadEarTest, AnErrorIsToldAndTheTaskRestartsShortlyWithAGrowingDelay) {
    make();
    // The delay doubles with each failure in a row: 150, 300, 600 ms. No result comes in between,
    // so the count of failures is not disturbed.
    const int delays[] = {150, 300, 600};
    for (int delay : delays) {
        const int before = recognitions.started.size();
        recognitions.last()->end(HearingError{QStringLiteral("test"), 102, QStringLiteral("unusable")});
        testsupport::drainEvents();
        // One millisecond short of the delay nothing may have started; the next one starts the
        // task. Both checks are ASSERTs because the following round ends the newest task and needs
        // it to be a fresh one.
        clock.advance(Milliseconds(delay - 1));
        ASSERT_EQ(recognitions.started.size(), before);
        clock.advance(Milliseconds(1));
        ASSERT_EQ(recognitions.started.size(), before + 1);
    }
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(ReadEarTest, AfterStopNothingMoves) {
    make();
    auto task = recognitions.last();
    // These words are still inside their pause when the ear stops. They count as a transcript, but
    // stopping drops them instead of sending a segment.
    hear(saying(QStringLiteral("pending words")));
    ear->stop();
    testsupport::drainEvents();
    EXPECT_TRUE(task->isCancelled());
    ear->append(testsupport::quietAudio(0.5));
    EXPECT_TRUE(task->appended.isEmpty());
    // A late result from the cancelled task, which must not reach the handler: the count of
    // transcripts stays at 1.
    task->handlers.onResult(saying(QStringLiteral("pending words and more")));
    testsupport::drainEvents();
    // Two minutes cover the pause, two renewals and the short retry delays, so a timer that
    // survived the stop would show. The pending count of 0 below also rules out one set further
    // ahead.
    clock.advance(Milliseconds(120000));
    testsupport::drainEvents();
    EXPECT_EQ(transcripts.size(), 1);
    EXPECT_TRUE(segments.isEmpty());
    EXPECT_EQ(recognitions.started.size(), 1);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(ReadEarTest, ALanguageWithoutAModelNeverHearsAndSaysWhyOnce) {
    // The fake source serves no such language, so no task starts. The error handler is set after
    // ReadEar::make has returned, and the error must still reach it.
    make(QStringLiteral("tr-TR"));
    testsupport::drainEvents();
    EXPECT_FALSE(ear->onDevice());
    EXPECT_TRUE(recognitions.started.isEmpty());
    // Well past the renewal time and the retry delays: a missing model is not retried, and the
    // error is not told again.
    clock.advance(Milliseconds(100000));
    EXPECT_TRUE(transcripts.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].domain, QStringLiteral("ReadEar"));
}

namespace {

// An engine that writes down what reaches it.
class Listener final : public Hearing {
public:
    // Both listeners write to one log, held by reference, so the order of calls across the two can
    // be read from it. The log must outlive them.
    Listener(QStringList& log, QString name) : log_(log), name_(std::move(name)) {}
    void setOnError(ErrorHandler handler) override { onError = std::move(handler); }
    void append(const platform::AudioBuffer& buffer) override {
        log_.append(name_ + QStringLiteral(" got %1").arg(buffer.frameCount()));
    }
    void stop() override { log_.append(name_ + QStringLiteral(" stopped")); }
    // Public so that the test can raise an error the way the engine itself would.
    ErrorHandler onError;

private:
    QStringList& log_;
    QString name_;
};

}  // namespace

TEST(BothEarsTest, FeedsAndStopsBothInOrderAndSharesTheErrorCallback) {
    QStringList log;
    auto a = std::make_shared<Listener>(log, QStringLiteral("a"));
    auto b = std::make_shared<Listener>(log, QStringLiteral("b"));
    BothEars both(a, b);
    QStringList errors;
    both.setOnError([&](const HearingError& error) { errors.append(error.message); });
    both.append(testsupport::quietAudio(0.01));
    both.stop();
    // 0.01 s at 16,000 samples a second is 160 frames. Both engines get the whole buffer, the
    // first one first, and they stop in the same order.
    EXPECT_EQ(log, (QStringList{"a got 160", "b got 160", "a stopped", "b stopped"}));
    a->onError(HearingError{QStringLiteral("x"), 1, QStringLiteral("from a")});
    b->onError(HearingError{QStringLiteral("x"), 1, QStringLiteral("from b")});
    EXPECT_EQ(errors, (QStringList{"from a", "from b"}));
}

TEST(ReadEarSpeechTest, ReadingAloudGivesGrowingTranscriptsOfOneGeneration) {
    QList<std::pair<QString, int>> transcripts;
    QStringList segments;
    auto ear = ReadEar::make(
        QStringLiteral("en-US"), platform::Seconds(0.6),
        [&](const QString& text, int generation) {
            transcripts.append({text, generation});
        },
        [&](const QString& text) { segments.append(text); });
    // No source is passed above, so the recogniser on this computer does the work and needs its
    // English model. Without one the test fails here instead of waiting for a segment.
    ASSERT_TRUE(ear->onDevice());
    const QStringList script = QStringLiteral("Today we launch the new version of our product").split(u' ');
    // New hints replace the task before it has any audio, so each transcript that follows belongs
    // to generation 2.
    ear->expect(script);
    // The 1.5 s of quiet after the speech is longer than the 0.6 s pause that sends a segment.
    const auto speech = testsupport::spokenAudio(script.join(u' '));
    for (const auto& piece : testsupport::piecesOf(testsupport::joined({speech, testsupport::quietAudio(1.5)}))) {
        ear->append(piece);
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return !segments.isEmpty(); }, realWork));
    ear->stop();
    ASSERT_FALSE(transcripts.isEmpty());
    for (const auto& [text, generation] : transcripts) {
        EXPECT_EQ(generation, 2);  // the first task was replaced by `expect`
    }
    // Word counts are compared, not the words, so a misheard word does not fail the test. They
    // agree when the first segment holds the whole transcript, not a part of it.
    EXPECT_EQ(segments.first().split(u' ').size(), transcripts.last().first.split(u' ').size());
}

TEST(ReadEarSpeechTest, ItsBacklogIsTheSoundNotHeardThroughAndEndsWithTheWordsOut) {
    QList<std::pair<QString, int>> transcripts;
    auto ear = ReadEar::make(QStringLiteral("en-US"), platform::Seconds(0.6), [&](const QString& text, int generation) {
        transcripts.append({text, generation});
    });
    ASSERT_TRUE(ear->onDevice());
    EXPECT_EQ(ear->backlog().count(), 0.0);
    const auto speech = testsupport::spokenAudio(QStringLiteral("Today we launch the new version of our product"));
    const auto sound = testsupport::joined({speech, testsupport::quietAudio(1.0)});
    for (const auto& piece : testsupport::piecesOf(sound)) {
        ear->append(piece);
    }
    // Given all at once, faster than anyone speaks: the recogniser is behind.
    EXPECT_GT(ear->backlog().count(), 0.0);
    // The backlog is added up from many pieces, so a tiny margin allows for rounding.
    EXPECT_LE(ear->backlog().count(), sound.duration() + 1e-6);
    // The backlog may reach zero only once the words are on their way to the handler. One drain
    // after it must therefore be enough to have them; waiting for a transcript here would hide a
    // backlog that ended too early.
    ASSERT_TRUE(testsupport::runUntil([&] { return ear->backlog().count() == 0.0; }, realWork));
    testsupport::drainEvents();
    ASSERT_FALSE(transcripts.isEmpty()) << "the words were out before the backlog ended";
    // Four of the nine words are enough: this is about when the words arrive, not how well they
    // are heard.
    EXPECT_GE(transcripts.last().first.split(u' ').size(), 4) << transcripts.last().first.toStdString();
    ear->stop();
    EXPECT_EQ(ear->backlog().count(), 0.0);
}

TEST_F(ReadEarTest, AudioTheOldTaskHadNotDecodedGoesFirstToTheNewOne) {
    // A buffer of 10 ms whose every sample says which one it was.
    const auto numbered = [](int n) {
        return platform::AudioBuffer(Recognition::sampleRate, 1, QList<float>(160, float(n) / 100));
    };
    const auto numbersIn = [](const QList<platform::AudioBuffer>& buffers) {
        QList<int> numbers;
        for (const auto& buffer : buffers) {
            // The handed-over audio may arrive joined into one buffer, so the samples are read in
            // steps of 160, one per original buffer, whatever the buffers' sizes. Rounding undoes
            // the inexact division by 100.
            for (qsizetype at = 0; at < buffer.samples().size(); at += 160) {
                numbers.append(qRound(buffer.samples().at(at) * 100));
            }
        }
        return numbers;
    };
    // The two ways a healthy task is replaced, by new hints and by the 50 s renewal, must hand
    // over audio alike.
    const std::function<void()> restarts[] = {
        [&] {
            ear->expect({QStringLiteral("hello"), QStringLiteral("world")});
        },
        [&] { clock.advance(Milliseconds(50000)); },
    };
    for (const auto& restart : restarts) {
        // Forgets the tasks of the round before, so that the count of two below holds in each
        // round.
        recognitions.started.clear();
        make();
        auto first = recognitions.last();
        for (int n = 1; n <= 5; ++n) {
            ear->append(numbered(n));
        }
        // The fake counts undecoded audio in buffers from the end: with 1 to 5 given and two
        // undecoded, 4 and 5 go to the new task. Buffer 6, appended later, must come after them,
        // and 1 to 3 must not be heard twice.
        first->undecoded = 2;
        restart();
        testsupport::drainEvents();
        ASSERT_EQ(recognitions.started.size(), 2);
        EXPECT_TRUE(first->isCancelled());
        ear->append(numbered(6));
        EXPECT_EQ(numbersIn(recognitions.last()->appended), (QList<int>{4, 5, 6}));
        ear->stop();
    }
}

TEST_F(ReadEarTest, WordsTheReplacedTaskGaveBeforeTheRestartStillCount) {
    // The replaced task's words were on their way when it was replaced; the
    // new task may speak before the handing over (as it starts) or after it.
    for (const bool quickNewTask : {false, true}) {
        transcripts.clear();
        segments.clear();
        FakeRecognitions made;
        Recognition::Source source = made.source();
        // Wraps the fake source so that the second task can speak from inside `start`, before the
        // ear has even been given the recognition. That is the earliest a new task's words can
        // come.
        source.start = [&, start = source.start](const Recognition::Request& request, Recognition::Handlers handlers) {
            auto recognition = std::static_pointer_cast<FakeRecognition>(start(request, std::move(handlers)));
            if (quickNewTask && made.started.size() == 2) {
                recognition->result(saying(QStringLiteral("everyone")));
            }
            return recognition;
        };
        ear = ReadEar::make(
            QStringLiteral("en-US"), platform::Seconds(0.8),
            [this](const QString& text, int generation) {
                transcripts.append({text, generation});
            },
            [this](const QString& text) { segments.append(text); }, source);
        // Not drained on purpose: the words are still queued when `expect` replaces the task. They
        // must come out first and as generation 1, unlike a result reported after the replacement,
        // which is ignored.
        made.last()->result(saying(QStringLiteral("good morning")));
        ear->expect({QStringLiteral("hello"), QStringLiteral("world")});
        ASSERT_EQ(made.started.size(), 2);
        hear(saying(QStringLiteral("everyone here")), made.last());
        EXPECT_EQ(transcripts.first(), (std::pair<QString, int>{"good morning", 1})) << quickNewTask;
        EXPECT_EQ(transcripts.last(), (std::pair<QString, int>{"everyone here", 2})) << quickNewTask;
        clock.advance(Milliseconds(800));
        testsupport::drainEvents();
        // The old task's words form a segment of their own and are not joined to the new task's,
        // even though both arrived before the pause ran out.
        EXPECT_EQ(segments, (QStringList{QStringLiteral("good morning"), QStringLiteral("everyone here")}))
            << quickNewTask;
        ear->stop();
        // The source refers to `made` and to the loop's variable, so the ear has to go before they
        // do at the end of the round.
        ear.reset();
    }
}

TEST_F(ReadEarTest, AudioOnItsWayWhileTheTaskIsReplacedReachesTheNewOne) {
    // Every recognition gives back all it was given; one sample a buffer,
    // numbered, from another thread while the task is replaced again and
    // again: the newest task hears every sample once, in order.
    Recognition::Source keepsAll = recognitions.source();
    keepsAll.start = [start = keepsAll.start](const Recognition::Request& request, Recognition::Handlers handlers) {
        auto made = start(request, std::move(handlers));
        // More than any number of buffers given, so the whole audio goes back at each replacement
        // and a loss or a repeat at any of them stays visible to the end.
        std::static_pointer_cast<FakeRecognition>(made)->undecoded = std::numeric_limits<qsizetype>::max();
        return made;
    };
    // Both handlers are empty: the ear has to work without anyone listening for transcripts or
    // segments.
    ear = ReadEar::make(QStringLiteral("en-US"), platform::Seconds(0.8), {}, {}, keepsAll);
    constexpr int count = 20000;
    std::atomic<bool> done = false;
    std::thread speaking([&] {
        for (int n = 0; n < count; ++n) {
            // The sample's value is its number. A float holds whole numbers up to 20,000 exactly,
            // so the lists can be compared for equality.
            ear->append(platform::AudioBuffer(Recognition::sampleRate, 1, {float(n)}));
        }
        done = true;
    });
    int restarts = 0;
    while (!done) {
        // The hint alternates between word0 and word1, because repeating the same hints would not
        // replace the task.
        ear->expect({QStringLiteral("word%1").arg(restarts++ % 2)});
    }
    // The join makes sure the last sample was given, and the drain lets work still queued from the
    // last replacement finish before the newest task is looked at.
    speaking.join();
    testsupport::drainEvents();
    QList<float> heard;
    for (const auto& buffer : recognitions.last()->appended) {
        heard.append(buffer.samples());
    }
    QList<float> all;
    for (int n = 0; n < count; ++n) {
        all.append(float(n));
    }
    EXPECT_EQ(heard, all) << "after " << restarts << " restarts";
}

TEST_F(ReadEarTest, ItTellsHowFarTheRecogniserIsBehindTheSound) {
    make();
    auto first = recognitions.last();
    ear->append(testsupport::quietAudio(3.0));
    // The last value is how far into its audio the recogniser has come. Of the 3.0 s appended it
    // has done 1.0 s, so it is 2.0 s behind; after one more second and a result at 4.0 s it is
    // level.
    hear(speech({{QStringLiteral("hello"), 0.5, 0.9, 0.9}}, false, 0, 1.0));
    EXPECT_DOUBLE_EQ(ear->behind().count(), 2.0);
    ear->append(testsupport::quietAudio(1.0));
    hear(speech({{QStringLiteral("hello"), 0.5, 0.9, 0.9}}, false, 0, 4.0));
    EXPECT_DOUBLE_EQ(ear->behind().count(), 0.0);
    // The task that takes over counts from the audio it was handed.
    first->undecoded = 1;
    ear->expect({QStringLiteral("hello"), QStringLiteral("world")});
    hear(speech({{QStringLiteral("there"), 0.1, 0.2, 0.9}}, false, 0, 0.25));
    EXPECT_DOUBLE_EQ(ear->behind().count(), 0.75);
}

TEST_F(ReadEarTest, ItHasHeardThroughOnceTheSoundIsDecodedAndItsWordsReachedTheHandler) {
    make();
    // With no audio given there is nothing left to hear.
    EXPECT_TRUE(ear->heardThrough(platform::Seconds(0)));
    const auto task = recognitions.last();
    for (int piece = 0; piece < 3; ++piece) {
        ear->append(testsupport::quietAudio(0.1));
    }
    task->undecoded = 3;
    // Behind by 0.3 s: heard through but for a newest 0.35 s, not but for
    // the newest 0.1 s.
    EXPECT_FALSE(ear->heardThrough(platform::Seconds(0.1)));
    EXPECT_TRUE(ear->heardThrough(platform::Seconds(0.35)));
    task->undecoded = 0;

    // Words the recogniser reports on its own thread, a final result, a
    // stale result of a replaced task and a failure: each is on its way
    // until the handler had it (or it was left out).
    struct Case {
        const char* name;
        std::function<void()> report;
        std::function<bool()> arrived;
    };
    const QList<Case> cases{
        {"words", [&] { std::thread([&] { task->result(saying(QStringLiteral("once upon"))); }).join(); },
         [&] { return transcripts.size() == 1 && transcripts.last().first == QStringLiteral("once upon"); }},
        {"a final result", [&] { std::thread([&] { task->end(); }).join(); }, [&] { return transcripts.size() == 2; }},
        {"a stale result",
         [&] {
             const auto replaced = recognitions.last();
             ear->expect({QStringLiteral("hello"), QStringLiteral("world")});
             replaced->handlers.onResult(saying(QStringLiteral("stale words")));
         },
         [&] { return transcripts.size() == 2; }},
        {"a failure",
         [&] {
             recognitions.last()->end(HearingError{QStringLiteral("test"), 102, QStringLiteral("unusable")});
         },
         [&] { return errors.size() == 1; }},
    };
    for (const Case& each : cases) {
        each.report();
        EXPECT_FALSE(ear->heardThrough(platform::Seconds(0))) << each.name;
        // Asked again until it says yes, and then `arrived` is checked with no further drain: a
        // yes given before the handler ran would fail there.
        ASSERT_TRUE(testsupport::runUntil([&] { return ear->heardThrough(platform::Seconds(0)); }, realWork))
            << each.name;
        EXPECT_TRUE(each.arrived()) << each.name;
    }
}
