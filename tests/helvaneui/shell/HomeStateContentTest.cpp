// The home page's six states over the real store on a manual clock, in the
// order the home settles them: talk without a fresh canvas ignores the
// rest and reports 250, while a fresh canvas wins over talk; a hidden
// assistant with an update skips the update row (the pins row without its
// orb, else nothing); the put-away control only once the answer is made;
// an installed update without notes reports nothing; the orb's marks by
// the update's phase and by the work; the canvas's send tells the host
// only of a turn that went out, and its draft joins with one space.

#include "HelvaneUI/shell/HomeStateContent.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"
#include "helvaneui/results/ConversationScript.h"

#include "Platform/clock/ManualClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Phase = UpdateInfo::Phase;

namespace {

// Members are destroyed in reverse order, so the content goes before the model it reads, and the
// model before the store, state and clock it was given by pointer. Keep that order when adding a
// member.
class HomeStates : public ::testing::Test {
protected:
    HomeStates() {
        // The shared clock is a bare pointer into this fixture, so the destructor has to take it
        // out again before the next test runs.
        platform::Clock::setShared(&clock);
        model.setStore(&store);
        model.setShellState(&state);
        model.setClock(&clock);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        // The two counters are how a test sees that the host was told. They sit in the base
        // record, so they survive whatever a test passes to give.
        base.submit = [this] { ++submits; };
        base.dismissCanvas = [this] { ++dismissed; };
        give([](ShellActions&) {});
        content.setShell(&model);
    }
    ~HomeStates() override { platform::Clock::setShared(nullptr); }

    // Each call starts again from the base record, so what an earlier call set is gone. After
    // giving an update and then a canvas, the host's record holds the canvas alone. A test that
    // needs both must set both in one call.
    void give(const std::function<void(ShellActions&)>& change) {
        ShellActions actions = base;
        change(actions);
        model.setActions(actions);
    }
    static UpdateInfo update(Phase phase, QStringList notes = {}) {
        UpdateInfo info;
        info.version = u"2.4.0"_s;
        info.phase = phase;
        info.notes = std::move(notes);
        return info;
    }
    // Dated by the manual clock at the moment of the call, so a test decides how the canvas stands
    // in time to the turns around it.
    CanvasView freshCanvas() const {
        return CanvasView(u"cv"_s, std::nullopt, {}, clock.now(), std::nullopt, {}, std::nullopt, 1);
    }

    // Time stands still at this instant until a test advances it, so turns said without an advance
    // between them share one time.
    platform::ManualClock clock{QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)};
    // Ids count up from c1 in each test, which is why a reply can name c1 as the turn it answers.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
    ShellActions base;
    HomeStateContent content;
    int submits = 0;
    int dismissed = 0;
};

}  // namespace

TEST_F(HomeStates, TalkWithoutAFreshCanvasIgnoresEverythingElse) {
    // A pin and an available update are both in place before the talk begins, so the empty pins
    // and the missing orb below come from the talk and not from a bare home.
    state.editLayout([](ShellLayout& layout) { layout.homePins = {u"clock"_s}; });
    give([](ShellActions& a) { a.update = update(Phase::of(Phase::Kind::available)); });
    conversationscript::say(store, u"Is the loft free?"_s);
    store.setTalking(true);
    EXPECT_EQ(content.state(), u"talk"_s);
    EXPECT_TRUE(content.talkUpdate()) << "the talk stage still lays the update over itself";
    EXPECT_FALSE(content.orb());
    EXPECT_TRUE(content.pins().isEmpty());
    EXPECT_EQ(HomeStateContent::talkHeight(), 250);

    // Without this step the canvas would carry the same time as the turn said above; now it is one
    // second newer. Talking stays on, so the change of state is the canvas's doing.
    clock.advance(std::chrono::seconds(1));
    give([&](ShellActions& a) { a.canvasView = freshCanvas(); });
    EXPECT_EQ(content.state(), u"answer"_s) << "a fresh canvas wins over talk";
}

TEST_F(HomeStates, AHiddenAssistantSkipsTheUpdateRow) {
    state.editLayout([](ShellLayout& layout) { layout.hideAssistant = true; });
    give([](ShellActions& a) { a.update = update(Phase::of(Phase::Kind::available)); });
    EXPECT_EQ(content.state(), u"hidden"_s);
    // The update is still in the host's record here, and the pins alone turn the state from hidden
    // to pins.
    state.editLayout([](ShellLayout& layout) { layout.homePins = {u"clock"_s, u"battery"_s}; });
    EXPECT_EQ(content.state(), u"pins"_s);
    EXPECT_FALSE(content.orb()) << "the pins without the orb";
    EXPECT_EQ(content.pins(), (QStringList{u"clock"_s, u"battery"_s}));

    conversationscript::say(store, u"Is the loft free?"_s);
    EXPECT_EQ(content.state(), u"answer"_s);
    EXPECT_FALSE(content.updateLine()) << "no update line over the answer either";
    // Neither the answer nor the update changes here, so the line coming back shows that the
    // hidden assistant alone held it off.
    state.editLayout([](ShellLayout& layout) { layout.hideAssistant = false; });
    EXPECT_TRUE(content.updateLine());
}

TEST_F(HomeStates, ThePutAwayControlWaitsForTheAnswer) {
    conversationscript::say(store, u"Is the loft free?"_s);
    ASSERT_EQ(content.state(), u"answer"_s);
    EXPECT_FALSE(content.putAway()) << "no control while the answer is made";
    // Asking to put the answer away while it is still being made must not reach the host, even
    // when the call comes without the control.
    content.dismissAnswer();
    EXPECT_EQ(dismissed, 0);
    conversationscript::answer(store, u"Yes, from ten."_s, u"c1"_s);
    EXPECT_TRUE(content.putAway());
    EXPECT_EQ(content.putAwayHelp(), u"Put this answer away — it stays in Chat"_s);
    content.dismissAnswer();
    EXPECT_EQ(dismissed, 1);
}

TEST_F(HomeStates, TheUpdateRowsOrbAndHeightFollowThePhase) {
    // One row for each phase, with updated listed twice, since its notes decide whether it reports
    // anything. A failed update neither works nor counts as unseen.
    const struct {
        Phase phase;
        QStringList notes;
        bool working;
        bool unseen;
        bool reported;
    } cases[] = {
        {Phase::of(Phase::Kind::available), {}, false, true, false},
        {Phase::downloading(0.4), {}, true, false, false},
        {Phase::of(Phase::Kind::verifying), {}, true, false, false},
        {Phase::of(Phase::Kind::installing), {}, true, false, false},
        {Phase::of(Phase::Kind::restarting), {}, true, false, false},
        {Phase::failed(u"No room on the disk"_s), {}, false, false, false},
        {Phase::of(Phase::Kind::updated), {}, false, false, false},
        {Phase::of(Phase::Kind::updated), {u"Faster search"_s}, false, false, true},
    };
    // All rows share one fixture, and each give replaces the update of the row before. The phase
    // number and the count of notes in the messages tell the two updated rows apart.
    for (const auto& c : cases) {
        give([&](ShellActions& a) { a.update = update(c.phase, c.notes); });
        ASSERT_EQ(content.state(), u"update"_s);
        EXPECT_TRUE(content.orb());
        EXPECT_EQ(content.orbWorking(), c.working) << int(c.phase.kind);
        EXPECT_EQ(content.orbUnseen(), c.unseen) << int(c.phase.kind);
        EXPECT_EQ(content.updateReported(), c.reported) << int(c.phase.kind) << c.notes.size();
    }
}

TEST_F(HomeStates, TheRestingOrbMarksRunningAndReadyWork) {
    EXPECT_EQ(content.state(), u"idle"_s);
    EXPECT_FALSE(content.orbWorking() || content.orbUnseen());
    // Running and ready work are set together, so both marks must be able to show at once and
    // neither may hide the other.
    ShellData data;
    data.working = 2;
    data.ready = 1;
    model.setData(data);
    EXPECT_TRUE(content.orbWorking());
    EXPECT_TRUE(content.orbUnseen());
    EXPECT_FALSE(content.pulse());
    // The pulse comes from the host's record and not from the shell's data, so the work counted
    // above left it off.
    MastersPulse pulse;
    pulse.projectId = u"p1"_s;
    pulse.message.id = u"m1"_s;
    give([&](ShellActions& a) { a.mastersPulse = pulse; });
    EXPECT_TRUE(content.pulse());
}

TEST_F(HomeStates, ACanvasSendTellsTheHostOnlyOfATurnThatWentOut) {
    // Blank text is refused by the store, so no turn is added and the host's submit must stay
    // uncalled.
    model.expanded()->canvasSend(u"   "_s);
    EXPECT_EQ(submits, 0) << "a refused send";
    EXPECT_TRUE(store.messages().isEmpty());
    model.expanded()->canvasSend(u"Book it"_s);
    EXPECT_EQ(store.messages().constLast().text, u"Book it"_s);
    EXPECT_EQ(submits, 1);
}

TEST_F(HomeStates, ACanvasDraftJoinsTheDraftWithOneSpace) {
    model.expanded()->canvasDraft(u"Book it"_s);
    EXPECT_EQ(store.draft(), u"Book it"_s) << "no leading space";
    // The space is added only between two texts: an empty draft takes the first as it is, and the
    // second gives "Book it" + " " + "for Friday". Nothing is sent on the way.
    model.expanded()->canvasDraft(u"for Friday"_s);
    EXPECT_EQ(store.draft(), u"Book it for Friday"_s);
    EXPECT_EQ(submits, 0);
}
