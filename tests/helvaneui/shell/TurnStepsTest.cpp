// The live turn steps on a manual clock: the rows kept by their place in
// all steps, the step in progress and its seconds counter, the fallback
// line, and the still picture without a counter or a timer.

#include "OffscreenWindow.h"

#include "HelvaneUI/shell/TurnStepsModel.h"
#include "Platform/clock/ManualClock.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture makes its own manual clock the shared platform clock, so seconds pass only when a
// test advances them. The model tests set the steps, name the current one by its text, and then
// read the rows by role next to the counter, the fallback and the ticking flag. The last test
// sends the same steps through the drawn view in an offscreen window, on the same clock.
class TurnSteps : public ::testing::Test {
protected:
    // The clock member is already built when the constructor body runs and still alive in the
    // destructor body, so the shared pointer is never left on a dead clock. Models are locals of
    // the test bodies and are gone before the fixture is.
    TurnSteps() { platform::Clock::setShared(&clock); }
    ~TurnSteps() override { platform::Clock::setShared(nullptr); }

    void pass(qint64 seconds) { clock.advance(platform::Milliseconds(seconds * 1000)); }

    // Joins count and order in one comparison: a missing, extra or swapped row changes the
    // returned list.
    QStringList keys(const TurnStepsModel& model) const {
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row) {
            keys << model.data(model.index(row), TurnStepsModel::keyRole).toString();
        }
        return keys;
    }
    bool live(const TurnStepsModel& model, int row) const {
        return model.data(model.index(row), TurnStepsModel::liveRole).toBool();
    }

    platform::ManualClock clock;
};

const QStringList three{u"Reading the brief"_s, u"Checking the calendar"_s, u"Booking the room"_s};

}  // namespace

TEST_F(TurnSteps, WithoutStepsOnlyTheFallbackLineShows) {
    TurnStepsModel steps;
    EXPECT_EQ(steps.rowCount(), 0);
    EXPECT_TRUE(steps.showsFallback());
    EXPECT_EQ(steps.fallback(), u"Thinking…"_s);
    EXPECT_FALSE(steps.ticking());
    EXPECT_EQ(TurnStepsModel::accessibleLabel(), u"Assistant progress"_s);
}

TEST_F(TurnSteps, StepsWithoutOneInProgressAreAllTickedAndTheFallbackFollows) {
    TurnStepsModel steps;
    steps.setSteps(three);
    // A key is the step's zero-based place in the full list, written as text.
    EXPECT_EQ(keys(steps), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(live(steps, row));
    }
    EXPECT_TRUE(steps.data(steps.index(2), TurnStepsModel::lastRole).toBool());
    EXPECT_FALSE(steps.data(steps.index(1), TurnStepsModel::lastRole).toBool());
    EXPECT_TRUE(steps.showsFallback());
    EXPECT_TRUE(steps.counter().isEmpty());
    // With no current step nothing counts seconds, so the model has no reason to wake up.
    EXPECT_FALSE(steps.ticking()) << "no step in progress, no timer";
}

TEST_F(TurnSteps, TheStepInProgressCountsItsSecondsFromTheThirdOn) {
    TurnStepsModel steps;
    steps.setSteps(three);
    steps.setCurrent(u"Booking the room"_s);
    EXPECT_TRUE(live(steps, 2));
    EXPECT_FALSE(steps.showsFallback());
    EXPECT_TRUE(steps.ticking());
    // The times are absolute seconds since the step began. Below 3 the counter is empty, and from
    // 60 it splits into minutes and seconds: 75 gives 1 min 15 s.
    const struct {
        qint64 at;
        const char16_t* shown;
    } seconds[] = {
        {1, u""}, {2, u""}, {3, u"· 3 s"}, {4, u"· 4 s"}, {59, u"· 59 s"}, {60, u"· 1 min 0 s"}, {75, u"· 1 min 15 s"}};
    qint64 now = 0;
    for (const auto& second : seconds) {
        // The clock moves by differences, so going from row 4 to row 59 advances it by 55 seconds.
        pass(second.at - now);
        now = second.at;
        EXPECT_EQ(steps.counter(), QString::fromUtf16(second.shown)) << "at " << second.at << " s";
    }
}

TEST_F(TurnSteps, ACurrentStepThatIsNotTheLastLeavesEveryStepTickedWithoutCounterOrFallback) {
    TurnStepsModel steps;
    steps.setSteps(three);
    steps.setCurrent(u"Checking the calendar"_s);
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(live(steps, row));
    }
    // A current text is set, and that alone keeps the fallback away even though no row is live.
    EXPECT_FALSE(steps.showsFallback());
    EXPECT_FALSE(steps.ticking());
    // Ten seconds is well past the third, so an empty counter here means no counting rather than
    // too early a look.
    pass(10);
    EXPECT_TRUE(steps.counter().isEmpty());
    // The comparison is exact.
    steps.setCurrent(u"booking the room"_s);
    EXPECT_FALSE(live(steps, 2));
}

TEST_F(TurnSteps, OnlyTheLastSixAreListedAndANewStepRestartsTheCounter) {
    QStringList nine;
    for (int step = 1; step <= 9; ++step) {
        nine << u"Step %1"_s.arg(step);
    }
    TurnStepsModel steps;
    steps.setSteps(nine);
    steps.setCurrent(nine.last());
    // Nine steps leave out places 0 to 2. The keys still count from the start of the full list, so
    // a step keeps its key while the listed rows shift.
    EXPECT_EQ(keys(steps), (QStringList{u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
    pass(20);
    EXPECT_EQ(steps.counter(), u"· 20 s"_s);

    // A tenth step: the oldest listed one leaves, the others keep their rows.
    QList<int> removedFirst;
    // The recorders are connected after the first fill, so they see just the change from nine
    // steps to ten.
    QList<int> insertedAt;
    QObject::connect(&steps, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int) { removedFirst << first; });
    QObject::connect(&steps, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) { insertedAt << first; });
    // A reset would end with the same keys, so the final list alone could not show that the rows
    // were kept.
    QObject::connect(&steps, &QAbstractItemModel::modelReset, [] { ADD_FAILURE() << "the rows were reset"; });
    nine << u"Step 10"_s;
    steps.setSteps(nine);
    steps.setCurrent(nine.last());
    EXPECT_EQ(removedFirst, QList<int>{0});
    // The removal comes first: six rows become five, and the new one goes in at row 5. Inserted
    // before the removal it would have been row 6.
    EXPECT_EQ(insertedAt, QList<int>{5});
    EXPECT_EQ(keys(steps), (QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}));
    EXPECT_TRUE(live(steps, 5));
    // The clock stood 20 seconds into step nine, so an empty counter proves that the start time
    // moved with the new current step.
    EXPECT_TRUE(steps.counter().isEmpty()) << "the counter starts again";
    pass(3);
    EXPECT_EQ(steps.counter(), u"· 3 s"_s);
}

TEST_F(TurnSteps, AStillPictureHasNeitherCounterNorTimer) {
    TurnStepsModel steps;
    steps.setStatic(true);
    steps.setSteps(three);
    steps.setCurrent(three.last());
    EXPECT_TRUE(live(steps, 2)) << "the spinner is still drawn";
    EXPECT_FALSE(steps.ticking());
    pass(30);
    EXPECT_TRUE(steps.counter().isEmpty());
    // The count is asked of the clock itself: nothing is left waiting on it, whatever the model
    // says of its ticking.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(TurnSteps, TheViewDrawsTheRowsTheirMarksAndTheCounter) {
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "still" : "live");
        // The two passes differ in the still flag alone, so any difference in the counter comes
        // from it.
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"#1c1c1e\" }\n"
                              "TurnSteps { id: steps; objectName: \"steps\"; x: 10; y: 10; width: 300 }\n",
                              340, 160, {true, platform::DesktopAppearance::ColorScheme::dark, still, false});
        QObject* view = scene.find("steps");
        view->setProperty("steps", three);
        view->setProperty("current", three.last());
        scene.grab();
        // Four seconds is past the point where the counter gets its text, so the live pass must
        // show it and the still pass must not.
        pass(4);
        testsupport::drainEvents();
        const QImage drawn = scene.grab();
        const QList<QQuickItem*> titles = drawnItemsNamed(view, u"stepTitle"_s);
        ASSERT_EQ(titles.size(), 3);
        EXPECT_EQ(titles[0]->property("text").toString(), three[0]);
        // Hidden items are in the list too, which is why the index is the row: item 0 is found and
        // reported as not visible.
        const QList<QQuickItem*> spinners = drawnItemsNamed(view, u"stepSpinner"_s);
        EXPECT_TRUE(spinners[2]->isVisible());
        EXPECT_FALSE(spinners[0]->isVisible());
        EXPECT_TRUE(drawnItemsNamed(view, u"stepCheck"_s)[0]->isVisible());
        QQuickItem* counter = drawnItemsNamed(view, u"stepCounter"_s)[2];
        EXPECT_EQ(counter->isVisible(), !still);
        if (!still) {
            EXPECT_EQ(counter->property("text").toString(), u"· 4 s"_s);
        }
        EXPECT_FALSE(drawnItemsNamed(view, u"stepsFallback"_s)[0]->isVisible());
        EXPECT_FALSE(drawn.isNull());
    }
}
