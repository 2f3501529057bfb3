// The talk notch's panel model on the virtual clock over the speaking-style
// model with its fake microphone: the outlines on a notched screen and on
// the island, the page heights the screen allows, measured heights, the
// rules of folding and unfolding, a permission asked with the panel folded,
// the pill's line, reduced motion and the arrival.

#include "Cuewell/style/TalkNotchModel.h"
#include "TalkFixture.h"

#include <QCoro/QCoroTask>

using namespace std::chrono_literals;

namespace styletests {
namespace {

using Page = TalkNotchModel::Page;
using Move = TalkNotchModel::Move;

// Adds the panel model on top of the fixture's speaking-style model. Both run on the same virtual
// clock, so one advance() moves the recording and the panel together.
class TalkNotchModelTest : public TalkFixture {
public:
    void TearDown() override {
        // The panel model was built on *model and the clock, so it has to go before the base class
        // destroys the model.
        notch.reset();
        TalkFixture::TearDown();
    }
    TalkNotchModel& make(TalkNotchModel::Screen screen = {32, false, 185, 900}) {
        // A second call destroys the panel model made before, and references to that one must not
        // be used afterwards.
        notch = std::make_unique<TalkNotchModel>(*model, screen, clock);
        notch->stopVoice = [this] { ++stops; };
        return *notch;
    }
    // Made and arrived: open on the offer page.
    TalkNotchModel& opened(TalkNotchModel::Screen screen = {32, false, 185, 900}) {
        // arrive() only starts the wait; the panel opens when the clock has moved by arriveAfter.
        make(screen).arrive();
        advance(TalkNotchModel::arriveAfter);
        return *notch;
    }

    std::unique_ptr<TalkNotchModel> notch;
    int stops = 0;
};

}  // namespace

TEST_F(TalkNotchModelTest, TheOutlinesAtTheHousingAndOnTheIsland) {
    struct Case {
        TalkNotchModel::Screen screen;
        QSizeF rest;
        QSizeF folded;
        QSizeF talk;
        QSizeF place;
        double tallest;
    };
    // The open heights follow from the 300 of an unmeasured page: 44 + 300 + 18 = 362 at the
    // housing and 300 + 38 = 338 on the island. The widths there are 600 + 28 = 628 and 460 + 28 =
    // 488. At rest it is 185 + 28 = 213; with 300 + 28 = 328 the resting outline is wider than the
    // usual folded 290, so the folded one takes 328 too.
    const Case cases[] = {
        // At the housing: the content 44 below the top, 300 high before any
        // measurement, and 28 points of shoulders beside the page.
        {{32, false, 185, 900, true}, {213, 32}, {290, 64}, {628, 362}, {488, 362}, 760},
        {{32, false, 300, 700, true}, {328, 32}, {328, 64}, {628, 362}, {488, 362}, 580},
        // Where no housing hides it, the resting outline has no height.
        {{32, false, 185, 900}, {213, 0}, {290, 64}, {628, 362}, {488, 362}, 760},
        {{36, true, 185, 900}, {180, 36}, {250, 36}, {600, 338}, {460, 338}, 760},
        {{5, true, 190, 700}, {180, 36}, {250, 36}, {600, 338}, {460, 338}, 580},
    };
    for (const Case& c : cases) {
        TalkNotchModel& made = make(c.screen);
        EXPECT_EQ(made.rest(), c.rest);
        EXPECT_EQ(made.shape(), c.rest) << "it starts at rest";
        EXPECT_EQ(made.foldedShape(), c.folded);
        EXPECT_EQ(made.openShape(Page::Talk), c.talk);
        EXPECT_EQ(made.openShape(Page::Place), c.place);
        EXPECT_DOUBLE_EQ(made.tallest(), c.tallest);
    }
}

TEST_F(TalkNotchModelTest, AMeasuredPageFitsWhatTheScreenAllows) {
    TalkNotchModel& shown = opened();
    EXPECT_EQ(shown.shape(), QSizeF(628, 362));
    EXPECT_EQ(shown.moved(), Move::Open);
    shown.measured(1000, Page::Talk);
    EXPECT_EQ(shown.shape(), QSizeF(628, 362)) << "the outline follows on the next turn";
    // Moving the clock by nothing still runs what is due now, which is the turn on which the
    // outline follows the measurement.
    advance(0ms);
    // 760 tall at most: 760 - 44 - 18 = 698 for the page.
    EXPECT_DOUBLE_EQ(shown.height(Page::Talk), 698);
    EXPECT_EQ(shown.shape(), QSizeF(628, 760));
    EXPECT_EQ(shown.moved(), Move::Open) << "a page's first measurement opens with the open spring";
    shown.measured(400, Page::Talk);
    advance(0ms);
    // 44 + 400 + 18 = 462: below the limit, the outline takes the measured height as it is.
    EXPECT_EQ(shown.shape(), QSizeF(628, 462));
    EXPECT_EQ(shown.moved(), Move::Size);

    // A report within half a point of the last is none; the first is always
    // taken, compared with nothing measured.
    shown.measured(400.4, Page::Talk);
    advance(0ms);
    EXPECT_DOUBLE_EQ(shown.height(Page::Talk), 400);
    shown.measured(0.3, Page::Place);
    EXPECT_DOUBLE_EQ(shown.height(Page::Place), 300) << "within half a point of nothing measured";
    // Equal to the height assumed so far, yet it has to be remembered as measured. Otherwise the
    // 300.4 below would be compared with nothing, count as a first report and be taken.
    shown.measured(300, Page::Place);
    EXPECT_DOUBLE_EQ(shown.height(Page::Place), 300);
    shown.measured(300.4, Page::Place);
    EXPECT_DOUBLE_EQ(shown.height(Page::Place), 300);
    EXPECT_EQ(shown.shape(), QSizeF(628, 462)) << "another page's height leaves the outline alone";

    shown.still = true;
    shown.measured(250, Page::Talk);
    // 44 + 250 + 18 = 312, and no advance() comes before this check: with `still` set, the change
    // may not wait for the next turn.
    EXPECT_EQ(shown.shape(), QSizeF(628, 312)) << "still, at once";
    EXPECT_EQ(shown.moved(), Move::None);
}

TEST_F(TalkNotchModelTest, ArrivesAMomentAfterItShowsFromTheSizeItWasHanded) {
    TalkNotchModel& made = make();
    made.startFrom(QSizeF(600, 314));
    made.arrive();
    EXPECT_FALSE(made.opened());
    // The size handed over holds until the panel opens; without it the outline would wait at its
    // resting size and the panel would visibly jump.
    EXPECT_EQ(made.shape(), QSizeF(600, 314));
    advance(59ms);
    EXPECT_FALSE(made.opened());
    advance(1ms);
    EXPECT_TRUE(made.opened());
    EXPECT_EQ(made.shape(), QSizeF(628, 362));
}

TEST_F(TalkNotchModelTest, FoldsOnlyWhenOpenOnTheOfferPageAndNothingIsRecorded) {
    TalkNotchModel& made = make();
    made.fold();
    EXPECT_FALSE(made.folded()) << "not before it opened";
    opened();
    // opened() has made a new panel model, so `made` no longer refers to a living one and the test
    // goes on with this reference.
    TalkNotchModel& shown = *notch;
    shown.unfold();
    EXPECT_FALSE(shown.folded());
    recording();
    shown.fold();
    EXPECT_FALSE(shown.folded()) << "not while the user records";
    model->cancel();
    testsupport::drainEvents();
    shown.fold();
    EXPECT_TRUE(shown.folded());
    EXPECT_EQ(shown.shape(), QSizeF(290, 64));
    // The counter belongs to the fixture and covers both panel models, so 1 also shows that the
    // two refused folds stopped nothing.
    EXPECT_EQ(stops, 1) << "folding stops the narration";
    const QSizeF folded = shown.shape();
    // Folding twice changes nothing, so a single unfold is enough to bring the page back.
    shown.fold();
    EXPECT_EQ(shown.shape(), folded);
    shown.unfold();
    EXPECT_FALSE(shown.folded());
    EXPECT_EQ(shown.shape(), QSizeF(628, 362));

    shown.place();
    EXPECT_EQ(shown.page(), Page::Place);
    EXPECT_EQ(shown.shape(), QSizeF(488, 362));
    shown.fold();
    EXPECT_FALSE(shown.folded()) << "not on the place page";
}

TEST_F(TalkNotchModelTest, APermissionIsAskedWithThePanelFoldedEvenWhileARecordingStarts) {
    TalkNotchModel& shown = opened();
    bool answered = false;
    model->microphoneAllowed = [this, &answered]() -> QCoro::Task<bool> {
        // The inner lambda is a temporary of this co_await expression and lives until the wait is
        // over, so its captures stay valid while its coroutine sleeps.
        co_await notch->ask([this, &answered]() -> QCoro::Task<> {
            co_await clock.sleep(1s);
            answered = true;
        });
        co_return true;
    };
    // Called directly instead of through recording(), which asserts the Recording phase; here the
    // model stays in Starting until the request is answered.
    model->record();
    ASSERT_EQ(model->phase(), TalkModel::Phase::Starting);
    // A recording that runs forbids folding, but the request has to fold the panel while one is
    // only starting, to make room for the system's question.
    EXPECT_TRUE(shown.folded());
    EXPECT_TRUE(shown.asking());
    EXPECT_EQ(shown.waiting(), "The system is asking…");
    advance(1s);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(shown.folded());
    advance(249ms);
    EXPECT_TRUE(shown.folded());
    advance(1ms);
    EXPECT_FALSE(shown.folded()) << "it unfolds a quarter second after the request returned";
    EXPECT_FALSE(shown.asking());
    EXPECT_EQ(model->phase(), TalkModel::Phase::Recording);
    model->cancel();
}

TEST_F(TalkNotchModelTest, ThePillsLineFollowsTheWayOfTalking) {
    TalkNotchModel& made = make();
    for (const auto& [way, line] :
         {std::pair{TalkModel::Way::Say, "Go on"}, std::pair{TalkModel::Way::Ask, "Got the answer? Bring it here"},
          std::pair{TalkModel::Way::Write, "Go on"}}) {
        model->setWay(way);
        EXPECT_EQ(made.waiting(), line);
    }
}

TEST_F(TalkNotchModelTest, UnderReducedMotionEveryOpeningMoveIsTheSizeSpring) {
    TalkNotchModel& made = make();
    // Set before arrive(), so that the very first opening already uses the size spring where it
    // would otherwise use the open one.
    made.reduceMotion = true;
    made.arrive();
    advance(TalkNotchModel::arriveAfter);
    EXPECT_EQ(made.moved(), Move::Size);
    made.measured(420, Page::Talk);
    advance(0ms);
    EXPECT_EQ(made.moved(), Move::Size);
    made.fold();
    made.unfold();
    EXPECT_EQ(made.moved(), Move::Size);
    made.place();
    EXPECT_EQ(made.moved(), Move::Size);
    made.leave();
    // Leaving keeps its own move even under reduced motion. The outline returns to rest, 185 + 28
    // = 213 wide and without height, as this screen has no housing.
    EXPECT_EQ(made.moved(), Move::Close);
    EXPECT_EQ(made.shape(), QSizeF(213, 0));
    EXPECT_FALSE(made.opened());
}

}  // namespace styletests
