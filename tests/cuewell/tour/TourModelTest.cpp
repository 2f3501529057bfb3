// The tour model on a virtual clock, over the narrator playing clips that
// make no sound: when the panel opens and lights, when each clip starts,
// how long scenes last, holding and going on, changing scene, the silent
// showing, and the ways a showing closes, an early close among them.

#include "FakeNarrationAudio.h"
#include "HandMadeParts.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/tour/TourModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A part of one narrator line whose last word ends at `length` seconds.
NarrationPart partOf(double length) {
    // The second word starts at 0.6, so a length must be above that for the word to end after it
    // starts.
    return handMadePart({HandMadeLine{"N", {NarrationWord{"One", 0.1, 0.5}, NarrationWord{"two.", 0.6, length}}}});
}

class TourModelFixture : public testing::Test {
protected:
    // Tests that loop over rows call this again for a fresh narrator and model. The clock, the
    // clip records, seen and done are not reset here, so those tests measure from a start time,
    // compare play counts with an earlier one, and clear the lists and counters they check.
    void SetUp() override {
        QMap<QString, NarrationPart> parts;
        for (const TourScene scene : tourscene::allCases) {
            const QString name = tourscene::rawValue(scene);
            QFile clip(folder.filePath(name + ".flac"));
            ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
            // One scene gets a length of its own, so a test can tell whose part set the time: 6.2
            // for answers, 4.0 for the others.
            parts.insert(name, partOf(scene == TourScene::answers ? 6.2 : 4.0));
        }
        narrator = std::make_unique<Narrator>(defaults, parts, folder.path(), clips, output, clock);
        model = std::make_unique<TourModel>(*narrator, clock);
        model->onSeen = [this](TourScene scene) { seen.append(scene); };
        model->onDone = [this] { ++done; };
    }
    // Waiting here keeps a clip still being opened from outliving the folder and the fakes, which
    // are destroyed after this returns.
    void TearDown() override {
        // Clips made ready ahead of time are opened on the thread pool.
        QThreadPool::globalInstance()->waitForDone();
    }

    // Moves the clock to `seconds` after the start of the test.
    void at(double seconds) {
        // Rounding comes before the cut to milliseconds below. A sum that lands a hair under 0.35
        // would otherwise become 349 ms, and a timer due at 350 ms would seem late.
        const auto target = std::chrono::nanoseconds(std::llround(seconds * 1e9));
        // Times count from the start of the test and cannot go back. A failure here leaves this
        // helper, not the test that called it.
        ASSERT_GE(target, clock.uptime());
        clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(target - clock.uptime()));
    }
    double seconds() const { return std::chrono::duration<double>(clock.uptime()).count(); }
    // How many times the scene's clip was started.
    int plays(TourScene scene) const {
        // The counts are summed because one scene may have several records, for example after a
        // second SetUp. Matching by the end of the path needs scene names of which none ends with
        // another.
        int count = 0;
        for (const auto& record : clips.records()) {
            if (record->path.endsWith(tourscene::rawValue(scene) + ".flac")) {
                count += record->plays;
            }
        }
        return count;
    }
    // Tells whether the clip sounds now: a paused clip gives false here while its count in plays()
    // stays.
    bool clipPlaying(TourScene scene) const {
        for (const auto& record : clips.records()) {
            if (record->path.endsWith(tourscene::rawValue(scene) + ".flac") && record->playing) {
                return true;
            }
        }
        return false;
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    // The path is taken from the folder, so the folder has to be declared first.
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    FakeSoundClips clips;
    FakeOutputLevel output;
    // Declared before the model, which is built on it, so that the model is destroyed first.
    std::unique_ptr<Narrator> narrator;
    std::unique_ptr<TourModel> model;
    // Gets an entry whenever a scene begins, so a replayed scene stands in it twice.
    QList<TourScene> seen;
    int done = 0;
};

const QList<TourScene> allScenes{tourscene::allCases.begin(), tourscene::allCases.end()};

}  // namespace

// The closed panel the tour grows out of: the housing's size where a
// housing hides it, no height where none stands, and the island's pill.
TEST_F(TourModelFixture, TheClosedSizeAtAHousingWithoutOneAndOnTheIsland) {
    struct Row {
        const char* name;
        bool housed;
        bool island;
        QSizeF closed;
    };
    const Row rows[] = {
        {"at a housing", true, false, {213, 32}},
        {"no housing", false, false, {213, 0}},
        {"the island", false, true, {180, 36}},
    };
    // The rows share one model, so both flags are set every time and nothing of the row before
    // remains.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->setTop(32);
        model->setNotchWidth(185);
        model->setHoused(row.housed);
        model->setIsland(row.island);
        EXPECT_EQ(model->closed(), row.closed);
        // The open height is 282 plus the top of 32, which makes 314; the island leaves the top
        // out.
        EXPECT_EQ(model->openSize(), QSizeF(600, row.island ? 282 : 314));
    }
}

TEST_F(TourModelFixture, OpensAndLightsAfterAMomentAndStartsTheFirstClipLaterOutOfTheHousing) {
    struct Row {
        std::optional<QSizeF> from;
        bool openAtOnce;
        double firstClip;
    };
    // Both sums begin with the 0.05 s until the panel lights. The clip follows 0.15 s later when
    // the panel grows from a given size, and 0.3 s later when it does not.
    for (const Row& row : {Row{QSizeF(540, 308), true, 0.05 + 0.15}, Row{std::nullopt, false, 0.05 + 0.3}}) {
        SetUp();
        const double start = seconds();
        const int before = plays(TourScene::answers);
        model->setFrom(row.from);
        model->run(allScenes);
        EXPECT_EQ(model->open(), row.openAtOnce);
        EXPECT_FALSE(model->lit());
        at(start + 0.049);
        EXPECT_FALSE(model->lit());
        EXPECT_EQ(model->from(), row.from) << "the size grown from is kept until the panel opens";
        at(start + 0.05);
        EXPECT_TRUE(model->open());
        EXPECT_TRUE(model->lit());
        EXPECT_FALSE(model->from().has_value());
        EXPECT_EQ(seen, QList<TourScene>{TourScene::answers});
        at(start + row.firstClip - 0.001);
        EXPECT_EQ(plays(TourScene::answers), before);
        at(start + row.firstClip);
        EXPECT_EQ(plays(TourScene::answers), before + 1);
        EXPECT_NEAR(model->elapsed(), 0, 1e-9) << "the scene's time starts with its clip";
        model->close();
        // The extra second lets the closing animation, 0.42 s at the longest, run out before the
        // next row replaces the model.
        at(start + row.firstClip + 1);
        seen.clear();
    }
}

TEST_F(TourModelFixture, AScenesPartAndASecondMakeItsLengthAndTheLastEndsSoonerAndStops) {
    model->run({TourScene::answers, TourScene::reading});
    at(0.05);
    // The clock stands at 0.05 and began() already gives 0.35: a scene's start is set ahead, at
    // the moment its clip is due.
    const double began = model->began();
    EXPECT_NEAR(began, 0.35, 1e-9);
    EXPECT_NEAR(model->length(), 7.2, 1e-9);
    // The clock looks at the time every 0.1 s.
    at(began + 7.15);
    EXPECT_EQ(model->index(), 0);
    // The scene is over at 7.2, and the 0.1 s on top leaves room for the next look at the time.
    at(began + 7.3);
    EXPECT_EQ(model->index(), 1);
    EXPECT_TRUE(model->forward());
    EXPECT_EQ(seen, (QList<TourScene>{TourScene::answers, TourScene::reading}));

    const double lastBegan = model->began();
    EXPECT_NEAR(model->length(), 4.6, 1e-9) << "the last scene ends 0.6 s after its part";
    at(lastBegan + 4.55);
    EXPECT_FALSE(model->pausedAt().has_value());
    at(lastBegan + 4.65);
    // An assertion that ends the test, because the value is read through the optional below.
    ASSERT_TRUE(model->pausedAt().has_value());
    // A stop at the end sets pausedAt() without held(), while a hold by the user sets both.
    EXPECT_FALSE(model->held());
    EXPECT_TRUE(model->open()) << "the tour waits at its end";
    at(lastBegan + 30);
    EXPECT_EQ(model->index(), 1);
    EXPECT_NEAR(model->elapsed(), model->elapsed(*model->pausedAt()), 1e-9);
    EXPECT_EQ(done, 0);
}

TEST_F(TourModelFixture, HoldingForTenSecondsGoesOnFromWhereItStoodAndPausesTheClip) {
    model->run(allScenes);
    at(0.05);
    const double began = model->began();
    at(began + 3.0);
    model->toggle();
    EXPECT_TRUE(model->held());
    EXPECT_FALSE(clipPlaying(TourScene::answers));
    at(began + 13.0);
    EXPECT_NEAR(model->elapsed(), 3.0, 1e-9);
    EXPECT_EQ(model->index(), 0) << "a held scene does not end";
    model->toggle();
    EXPECT_FALSE(model->held());
    EXPECT_FALSE(model->pausedAt().has_value());
    EXPECT_TRUE(clipPlaying(TourScene::answers));
    // One play is the start and the other the resume after the hold.
    EXPECT_EQ(plays(TourScene::answers), 2) << "resumed, not started again";
    at(began + 14.0);
    EXPECT_NEAR(model->elapsed(), 4.0, 1e-9);
    // The ten seconds held push the end back from 7.2 to 17.2 after the start, and 0.1 s is added
    // for the look at the time.
    at(began + 10.0 + 7.3);
    EXPECT_EQ(model->index(), 1);
}

TEST_F(TourModelFixture, HoldingBeforeAClipStartsLetsTheClipStartPausedAndPlayOnResuming) {
    model->run(allScenes);
    at(0.05);
    at(0.4);
    model->next();
    at(0.45);
    // The hold falls into the lead of 0.18 s between the change of scene at 0.4 and the start of
    // its clip at 0.58.
    model->toggle();
    at(0.4 + 0.18);
    EXPECT_EQ(plays(TourScene::reading), 1) << "the clip starts";
    EXPECT_FALSE(clipPlaying(TourScene::reading)) << "and waits for the tour";
    EXPECT_TRUE(narrator->waiting());
    at(2.0);
    model->toggle();
    EXPECT_TRUE(clipPlaying(TourScene::reading));
    EXPECT_NEAR(model->elapsed(), 0.0, 1e-9) << "the scene had not begun when it was held";
}

TEST_F(TourModelFixture, AtTheEndToggleOnlyMarksItHeldNextClosesAndAgainReplaysTheLastScene) {
    model->run({TourScene::yours});
    // The scene has to begin before its start and length are read in the next step.
    at(0.05);
    at(model->began() + model->length() + 0.1);
    ASSERT_TRUE(model->pausedAt().has_value());
    const double stoppedAt = *model->pausedAt();
    model->toggle();
    EXPECT_TRUE(model->held());
    EXPECT_EQ(model->pausedAt(), stoppedAt);
    model->toggle();
    EXPECT_FALSE(model->held());
    EXPECT_EQ(model->pausedAt(), stoppedAt) << "a tour stopped at its end stays stopped";

    model->restart(TourModel::changeLead);
    EXPECT_FALSE(model->pausedAt().has_value());
    EXPECT_EQ(seen, (QList<TourScene>{TourScene::yours, TourScene::yours}));
    // A second past the new start is well after the lead, so the replay's clip has been started:
    // one play for the first showing and one for this.
    at(model->began() + 1);
    EXPECT_EQ(plays(TourScene::yours), 2);

    // On the last scene there is nowhere further to go, so this closes the panel, and done follows
    // after the 0.42 s it takes to shrink.
    model->next();
    EXPECT_FALSE(model->open());
    EXPECT_FALSE(model->lit());
    at(seconds() + 0.42);
    EXPECT_EQ(done, 1);
}

TEST_F(TourModelFixture, BackOnTheFirstSceneReplaysItAndGoIgnoresTheCurrentAndOutsidePositions) {
    model->run(allScenes);
    at(0.05);
    at(2.0);
    model->back();
    EXPECT_EQ(model->index(), 0);
    EXPECT_TRUE(model->forward());
    // Going back at 2.0 starts the scene anew after the lead: 2.0 + 0.18.
    EXPECT_NEAR(model->began(), 2.18, 1e-9);
    EXPECT_EQ(seen.size(), 2);

    // The six scenes have positions 0 to 5: 0 is the current one, and 6 is the first past the end.
    for (const int position : {0, -1, 6, 60}) {
        model->go(position);
        EXPECT_EQ(model->index(), 0) << position;
        EXPECT_NEAR(model->began(), 2.18, 1e-9) << position;
    }
    EXPECT_EQ(seen.size(), 2);

    model->go(2);
    EXPECT_EQ(model->index(), 2);
    EXPECT_TRUE(model->forward());
    model->back();
    EXPECT_EQ(model->index(), 1);
    EXPECT_FALSE(model->forward());
    EXPECT_EQ(model->scene(), TourScene::reading);
}

TEST_F(TourModelFixture, ASilentShowingPlaysNoClipAndWritesTheNarration) {
    model->speaks = false;
    model->run(allScenes);
    at(0.05);
    EXPECT_TRUE(model->written());
    ASSERT_TRUE(model->part().has_value());
    // The part still gives the scene its length when nothing is spoken, so the showing moves on by
    // itself.
    at(model->began() + model->length() + 0.1);
    EXPECT_EQ(model->index(), 1);
    EXPECT_TRUE(model->part().has_value());
    at(seconds() + 1.0);
    // Clips are made ready on the thread pool, so the records are looked at once its work is
    // finished; an earlier look could miss one.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(clips.records().empty()) << "no clip is prepared or played";
}

TEST_F(TourModelFixture, TheNarrationIsWrittenWhileTheVoiceCannotBeHeard) {
    model->run(allScenes);
    at(0.05);
    EXPECT_FALSE(model->written());
    narrator->setMuted(true);
    // At least 0.1 s, the interval of the model's looks at the time, passes between a change and
    // its check.
    at(0.2);
    EXPECT_TRUE(model->written());
    // The voice is turned on again first, so that the muted output alone can be the reason for the
    // writing.
    narrator->setMuted(false);
    output.set({true, true, true, 1.0});
    at(0.3);
    EXPECT_TRUE(model->written()) << "a muted output";
    output.set({true, true, false, 1.0});
    at(0.4);
    EXPECT_FALSE(model->written());
}

TEST_F(TourModelFixture, ClosingFadesOrShrinksAndCallsDoneOnceAfterItsAnimation) {
    struct Row {
        bool goesOn;
        bool openAfter;
        double doneAfter;
    };
    // A showing that goes on to another fades in 0.18 s and leaves its panel open; otherwise the
    // panel shrinks for 0.42 s.
    for (const Row& row : {Row{true, true, 0.18}, Row{false, false, 0.42}}) {
        SetUp();
        done = 0;
        model->goesOn = row.goesOn;
        model->run(allScenes);
        // By now the first clip, due at 0.35 s, is playing, so the close has a narration to stop.
        at(seconds() + 1.0);
        const double closedAt = seconds();
        model->close();
        EXPECT_EQ(model->open(), row.openAfter);
        EXPECT_FALSE(model->lit());
        EXPECT_FALSE(model->running());
        model->close();
        at(closedAt + row.doneAfter - 0.01);
        EXPECT_EQ(done, 0);
        // A repeated close just before the end must neither call done early nor start the wait
        // over: done still comes at the time counted from the first close.
        model->close();
        at(closedAt + row.doneAfter);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(clipPlaying(TourScene::answers)) << "the narration stopped";
        at(closedAt + 5);
        EXPECT_EQ(done, 1) << "done once";
        EXPECT_EQ(model->index(), 0) << "nothing runs after a close";
    }
}

TEST_F(TourModelFixture, ACloseBeforeThePanelLitEndsTheShowingAtOnce) {
    // With a size to grow from, the panel is already open when the close comes; without one it is
    // not. Both must end alike.
    for (const std::optional<QSizeF> from : {std::optional<QSizeF>(QSizeF(540, 308)), std::optional<QSizeF>()}) {
        SetUp();
        done = 0;
        seen.clear();
        const double start = seconds();
        const int before = plays(TourScene::answers);
        model->setFrom(from);
        model->run(allScenes);
        // Inside the 0.05 s before the panel lights, so the start is still pending when the close
        // cancels it.
        at(start + 0.02);
        model->close();
        EXPECT_EQ(done, 1) << "the showing ends at once";
        EXPECT_FALSE(model->open());
        EXPECT_FALSE(model->running());
        at(start + 2.0);
        EXPECT_FALSE(model->lit()) << "the start no longer lights the panel";
        EXPECT_TRUE(seen.isEmpty()) << "no scene began";
        EXPECT_EQ(plays(TourScene::answers), before);
        EXPECT_EQ(done, 1);
        model->close();
        EXPECT_EQ(done, 1);

        // The model plays the next showing normally.
        model->onDone = [this] { ++done; };
        model->run(allScenes);
        // The second run began at 2.0 s after the start, so its panel lights 0.05 s later.
        at(start + 2.05);
        EXPECT_TRUE(model->lit());
    }
}

TEST_F(TourModelFixture, AStillTakesTheScenesPartAndFixesItsTime) {
    model->setIndex(3);
    EXPECT_FALSE(model->part().has_value());
    // The part is taken for the scene set at that moment, so the index has to be set first.
    // Position 3 is not answers, hence the part of 4.0.
    model->setStill(2.5);
    ASSERT_TRUE(model->part().has_value());
    EXPECT_EQ(*model->part(), partOf(4.0));
    at(10);
    EXPECT_DOUBLE_EQ(model->elapsed(), 2.5);
    // Letting the still go keeps the part that was taken for it.
    model->setStill(std::nullopt);
    EXPECT_TRUE(model->part().has_value());
}
