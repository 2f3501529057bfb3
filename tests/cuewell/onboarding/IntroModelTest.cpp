// The narrated introduction's script on a virtual clock, over a narrator
// playing clips that make no sound: when the shape opens, the greeting
// writes and the question comes, how the answers start the reading (and
// what they log and set), the rows and words following the clip's times,
// reduced motion, a question that answers itself, a greeting without its
// clip, skipping at every stage, and the sizes.

#include "SilentNarration.h"

#include "Cuewell/onboarding/IntroModel.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// Two rows of two words; the second row's first word starts 1.5 s in.
NarrationPart helloPart() {
    // The row counts add up to the number of words, 2 + 2 = 4, which is how the flat word list is
    // cut into rows. The length runs 0.4 s past the last word's end at 2.2, so a test can tell the
    // clip's end from the end of the last word.
    NarrationPart part;
    part.length = 2.6;
    part.rows = {2, 2};
    part.words = {{"Hi,", 0.1, 0.4}, {"there.", 0.5, 0.9}, {"Look", 1.5, 1.8}, {"around.", 1.9, 2.2}};
    return part;
}

// Drives one model on a clock that moves only when a test moves it, so a step can be checked one
// millisecond early and again on time. The log and the end callback are caught in lists, which
// shows how often they came as well as what they held.
class IntroModelFixture : public testing::Test {
protected:
    // Some tests call this again inside a loop to get a fresh model. It does not empty logged or
    // doneAt, so those loops clear doneAt themselves.
    void SetUp() override { make({{IntroModel::helloClip(), helloPart()}}); }
    // The model goes first because it works on the narrator that voice owns.
    void TearDown() override {
        model.reset();
        voice.reset();
    }
    void make(const QMap<QString, NarrationPart>& parts) {
        // The old model has to be gone before voice is replaced, since that destroys the narrator
        // it was built on.
        model.reset();
        voice = std::make_unique<SilentNarration>(clock, parts);
        narrator = voice->narrator.get();
        model = std::make_unique<IntroModel>(*narrator, clock);
        model->log = [this](const QString& line) { logged.append(line); };
        model->onDone = [this] { doneAt.append(seconds()); };
        // The clock is never set back, so a model made later in a test counts its offsets from
        // this moment.
        start = seconds();
    }
    // Moves the clock to `offset` seconds after the start.
    void at(double offset) {
        // The target is absolute and rounded to whole nanoseconds. The cast to milliseconds below
        // cuts off fractions, so without the rounding an offset a hair under 2.9 s would stop at
        // 2899 ms and miss the step.
        const auto target = std::chrono::nanoseconds(std::llround((start + offset) * 1e9));
        // The clock cannot go back, so offsets must not fall between calls. A failure here leaves
        // only this helper, and the test body goes on.
        ASSERT_GE(target, clock.uptime());
        clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(target - clock.uptime()));
    }
    double seconds() const { return std::chrono::duration<double>(clock.uptime()).count(); }
    int helloPlays() const { return voice->plays(IntroModel::helloClip()); }
    // The reading's state: row, said, voice.
    std::tuple<int, int, int> reading() const { return {model->row(), model->said(), model->voice()}; }

    testsupport::FakeClock clock;
    std::unique_ptr<SilentNarration> voice;
    Narrator* narrator = nullptr;
    std::unique_ptr<IntroModel> model;
    QStringList logged;
    // Clock times, not offsets: tests subtract start before comparing.
    QList<double> doneAt;
    double start = 0;
};

}  // namespace

TEST_F(IntroModelFixture, OpensGreetsAndAsksOnTheTimelineAndStartsTheClipAfterTheAnswer) {
    model->run();
    EXPECT_TRUE(model->running());
    at(0.199);
    EXPECT_FALSE(model->open());
    at(0.2);
    EXPECT_TRUE(model->open());
    at(0.499);
    EXPECT_FALSE(model->hello());
    at(0.5);
    EXPECT_TRUE(model->hello());
    at(2.899);
    EXPECT_FALSE(model->asking());
    at(2.9);
    EXPECT_TRUE(model->asking());
    at(3.0);
    EXPECT_FALSE(model->started()) << "the question waits for its answer";
    model->begin(true);
    EXPECT_FALSE(model->asking());
    EXPECT_TRUE(model->started());
    EXPECT_EQ(logged, QStringList{"introduction: with sound"});
    at(3.449);
    // The 0.45 s wait runs from the answer, not from the question: answered at 3.0, the clip
    // starts at 3.45, where an answer at 2.9 would have given 3.35.
    EXPECT_EQ(helloPlays(), 0);
    at(3.45);
    EXPECT_EQ(helloPlays(), 1);
}

TEST_F(IntroModelFixture, RowsAndWordsFollowTheClipsTimes) {
    EXPECT_EQ(model->rows(), (QList<QStringList>{{"Hi,", "there."}, {"Look", "around."}}));
    model->run();
    at(2.9);
    model->begin(false);
    // The answer comes as soon as the question shows, and the clip starts 0.45 s later, at 3.35.
    const double clip = 2.9 + 0.45;
    struct Moment {
        double at;
        std::tuple<int, int, int> state;
    };
    // Each state is the row, the words of that row already ended, and the words of it begun. At
    // 0.5 the first word has ended (0.4) and the second has just begun, so it is 0, 1, 2. Both
    // counts start again at zero with a new row, which comes at 1.5 - 0.3 = 1.2.
    const Moment moments[] = {
        {0.0, {0, 0, 0}},
        {0.1, {0, 0, 1}},
        {0.5, {0, 1, 2}},
        {0.899, {0, 1, 2}},
        {0.9, {0, 2, 2}},
        // The next row comes 0.3 s before its first word, not before the
        // last row's last word has ended.
        {1.199, {0, 2, 2}},
        {1.2, {1, 0, 0}},
        {1.5, {1, 0, 1}},
        {1.9, {1, 1, 2}},
        {2.2, {1, 2, 2}},
    };
    for (const Moment& moment : moments) {
        at(clip + moment.at);
        EXPECT_EQ(reading(), moment.state) << "at " << moment.at << " s into the clip";
    }
    // The reading finishes by the clip's length of 2.6, not by the end of its last word at 2.2.
    at(clip + 2.599);
    EXPECT_FALSE(model->finished());
    at(clip + 2.6);
    EXPECT_TRUE(model->finished());
    at(clip + 2.6 + 0.35);
    EXPECT_FALSE(model->open()) << "alone, it shrinks 0.35 s after it finished";
    EXPECT_TRUE(doneAt.isEmpty());
    // The shrinking takes 0.42 s, and the end is told only after it: 3.35 + 2.6 + 0.35 + 0.42 =
    // 6.72 s after the start.
    at(clip + 2.6 + 0.35 + 0.42);
    ASSERT_EQ(doneAt.size(), 1);
    EXPECT_NEAR(doneAt.constFirst() - start, clip + 2.6 + 0.35 + 0.42, 1e-6);
}

TEST_F(IntroModelFixture, JustReadItMutesForGoodAndTheWordsStillLight) {
    model->run();
    at(2.9);
    model->begin(false);
    EXPECT_TRUE(narrator->muted());
    EXPECT_EQ(logged, QStringList{"introduction: read"});
    // Half a second into the clip the state is the same as with sound: muting does not hold the
    // words back.
    at(3.35 + 0.5);
    EXPECT_EQ(reading(), std::make_tuple(0, 1, 2));
}

TEST_F(IntroModelFixture, StartWithSoundTurnsASilentComputersSoundOn) {
    voice->output.set({true, true, true, 1.0});
    // The narrator learns of the level set above by looking. Two silences now stand in the way,
    // the computer's and the narrator's own mute, and the answer has to lift both.
    narrator->look();
    ASSERT_TRUE(narrator->macSilent());
    narrator->setMuted(true);
    model->run();
    at(2.9);
    model->begin(true);
    EXPECT_FALSE(narrator->muted());
    EXPECT_EQ(voice->output.unmutes, 1);
}

TEST_F(IntroModelFixture, UnderReducedMotionAsksAtHalfASecondAndClosesOnTheAnswerWithoutNarration) {
    for (const bool goesOn : {true, false}) {
        // Each pass needs a model that has not run. The clock stands wherever the last pass left
        // it, and start moves along with it.
        SetUp();
        model->calm = true;
        model->goesOn = goesOn;
        model->run();
        at(0.499);
        EXPECT_FALSE(model->asking());
        at(0.5);
        EXPECT_TRUE(model->asking());
        EXPECT_FALSE(model->hello()) << "no lettering under reduced motion";
        at(1.0);
        model->begin(true);
        EXPECT_FALSE(model->started());
        if (goesOn) {
            EXPECT_TRUE(model->finished());
            EXPECT_EQ(doneAt.size(), 1) << "the tour takes over at once";
        } else {
            EXPECT_FALSE(model->open());
            // Closing alone still takes its 0.42 s, counted from the answer at 1.0.
            at(1.42);
            EXPECT_EQ(doneAt.size(), 1);
        }
        at(5);
        EXPECT_EQ(helloPlays(), 0);
        doneAt.clear();
    }
}

TEST_F(IntroModelFixture, AQuestionThatAnswersItselfLogsNothingAndLeavesTheVoiceAlone) {
    // Counted from when the question shows: 2.9 + 2.5 = 5.4.
    model->answersItself = 2.5;
    model->run();
    at(2.9);
    EXPECT_TRUE(model->asking());
    at(5.399);
    EXPECT_FALSE(model->started());
    at(5.4);
    EXPECT_TRUE(model->started());
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_FALSE(narrator->muted());
}

TEST_F(IntroModelFixture, AnAnswerWhileNoQuestionShowsDoesNothing) {
    model->run();
    at(1.0);
    // At 1.0 the greeting is showing and the question is 1.9 s away. The answer is dropped, not
    // kept for later, as the single log line at the end shows.
    model->begin(true);
    EXPECT_FALSE(model->started());
    at(2.9);
    model->begin(false);
    model->begin(true);
    EXPECT_EQ(logged, QStringList{"introduction: read"}) << "the second answer finds nothing to resume";
}

TEST_F(IntroModelFixture, WithoutAGreetingClipTheReadingIsEmptyAndFinishesAfterItsWait) {
    // Replaces the model from SetUp with one whose narration has no clips.
    make({});
    EXPECT_TRUE(model->rows().isEmpty());
    model->run();
    at(2.9);
    model->begin(true);
    at(3.349);
    EXPECT_FALSE(model->finished());
    // The 0.45 s wait after the answer still passes, and with nothing to read the finish falls
    // where the clip would have started.
    at(3.35);
    EXPECT_TRUE(model->finished());
}

TEST_F(IntroModelFixture, ASkipAtEveryStageEndsTheIntroduction) {
    struct Case {
        // Only "reading" changes what the loop does, by answering the question first. The other
        // names just label failures.
        const char* stage;
        double skipAt;
        bool goesOn;
        // The end, counted from the skip.
        double doneAfter;
        // Whether the shape is still open right after the skip. That takes both an opened shape
        // and something that follows; otherwise it is closed, at once or by shrinking for 0.42 s.
        bool handsOver;
    };
    const Case cases[] = {
        // Before the shape opened: it ends at once either way, with no size.
        {"closed", 0.15, true, 0, false}, {"closed", 0.15, false, 0, false},
        {"opening", 0.42, true, 0, true}, {"opening", 0.42, false, 0.42, false},
        {"asking", 3.0, true, 0, true},   {"asking", 3.0, false, 0.42, false},
        {"reading", 4.0, true, 0, true},  {"reading", 4.0, false, 0.42, false},
    };
    for (const Case& c : cases) {
        SetUp();
        model->goesOn = c.goesOn;
        model->run();
        const bool reads = std::string(c.stage) == "reading";
        if (reads) {
            at(2.9);
            model->begin(true);
        }
        at(c.skipAt);
        EXPECT_EQ(model->started(), reads) << c.stage;
        model->skip();
        EXPECT_FALSE(model->running()) << c.stage;
        EXPECT_EQ(model->open(), c.handsOver) << c.stage << ": the panel keeps its open size only when handing over";
        at(c.skipAt + c.doneAfter);
        ASSERT_EQ(doneAt.size(), 1) << c.stage << " goesOn " << c.goesOn;
        EXPECT_NEAR(doneAt.constFirst() - start, c.skipAt + c.doneAfter, 1e-6) << c.stage;
        // Counted after the skip, because in the reading cases the clip had already started at
        // 3.35, before the skip at 4.0.
        const int played = helloPlays();
        at(c.skipAt + 10);
        EXPECT_EQ(doneAt.size(), 1) << c.stage << ": nothing of the script runs after a skip";
        EXPECT_EQ(helloPlays(), played) << c.stage;
        model->skip();
        EXPECT_EQ(doneAt.size(), 1) << c.stage << ": a second skip ends nothing again";
        // SetUp leaves this list alone, so without clearing it the next case would count two ends.
        doneAt.clear();
    }
}

TEST_F(IntroModelFixture, TheClosedAndOpenSizesAtTheHousingAndOnTheIsland) {
    // The closed width is 28 more than the 185 passed in. The open height of 308 is 32 more than
    // the island's 276, the same 32 that is passed first.
    model->place(32, false, 185, true);
    EXPECT_EQ(model->closed(), QSizeF(213, 32));
    EXPECT_EQ(model->openSize(), QSizeF(540, 308));
    // Where no housing hides it, the closed shape has no height.
    model->place(32, false, 185, false);
    EXPECT_EQ(model->closed(), QSizeF(213, 0));
    EXPECT_EQ(model->openSize(), QSizeF(540, 308));
    model->place(32, true, 185, false);
    EXPECT_EQ(model->closed(), QSizeF(180, 36));
    EXPECT_EQ(model->openSize(), QSizeF(540, 276));
}
