// The notch shell's model over a real conversation store and shell state:
// the need count from the shell data and the attention centre, the frame
// of each presentation with the host's sizes, the dock's badges, the
// glance's reply and result rows with their callbacks in order, the goal
// chip tested on the injectable clock only when it is built, and the
// fields the shell never reads leaving every look alone.

#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/ShellState.h"
#include "helvaneui/results/ConversationScript.h"

#include "HelvaneKit/conversation/AttentionCenter.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "Platform/clock/ManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The other fields keep their defaults, and the dock test counts on a task like this being one the
// badge adds up, so a changed default would change its total of two.
QuickTask openTodo(const QString& id, const QString& text) {
    QuickTask task;
    task.id = id;
    task.text = text;
    return task;
}

// Each test gets a fresh store, state, clock and model, so ids, counts and time start over. The
// model is declared last and is therefore destroyed first, while the three objects it was given by
// address still exist. Keep it last when adding members.
class ShellModel : public ::testing::Test {
protected:
    ShellModel() {
        model.setStore(&store);
        model.setShellState(&state);
        model.setClock(&clock);
    }

    // Sends one approval through the store's own attention centre and policy, the way to raise a
    // need without touching the shell data. The event is stamped by the manual clock, so its age
    // is zero until a test advances the time.
    void raiseApproval() {
        store.attention()->receive(AttentionEvent{u"e-approve"_s, u"p1"_s, AttentionEvent::Category::approval,
                                                  AttentionEvent::Severity::timeSensitive, u"Allow the deploy"_s, false,
                                                  u"k-approve"_s, clock.now()},
                                   store.policy(), ForegroundContext::normal);
    }

    // Asks the model for its map on each call, so it gives the value after the latest setter. A
    // missing key also comes back as an empty string, so a misspelt key would pass where a test
    // expects an empty value.
    QString compactValue(const char* key) const { return model.compact().value(QString::fromLatin1(key)).toString(); }
    QString glanceValue(const char* key) const { return model.glance().value(QString::fromLatin1(key)).toString(); }

    // Stands still unless a test advances it, which makes the silence and elapsed time of the goal
    // chip exact.
    platform::ManualClock clock;
    // The counter lives in the lambda, hence `mutable`, and is raised before use, so the first id
    // is c1. The glance test names c1 and c2 in its two answers and depends on this sequence.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
};

}  // namespace

TEST_F(ShellModel, TheNeedCountAddsTheShellDataAndTheAttentionCentre) {
    model.setPresentation(ShellPresentation::compact());
    EXPECT_EQ(compactValue("right"), u"none"_s);
    EXPECT_EQ(model.activity(), AssistantActivity::idle);

    ShellData data;
    // One need against two running tasks: the need must take the label and the right slot, and the
    // working count must not show.
    data.needsYou = 1;
    data.working = 2;
    model.setData(data);
    EXPECT_EQ(compactValue("right"), u"hand"_s);
    EXPECT_EQ(compactValue("label"), u"1 needs you"_s);
    EXPECT_EQ(model.activity(), AssistantActivity::attention);

    // Emptying the shell data first means that the hand below can come only from the attention
    // centre.
    model.setData(ShellData{});
    raiseApproval();
    // Stops here if the policy did not count the event, since the checks below would then say
    // nothing about the model.
    ASSERT_EQ(store.attention()->needsYouCount(), 1);
    EXPECT_EQ(compactValue("right"), u"hand"_s);
    EXPECT_EQ(model.frame().value(u"activity"_s), u"attention"_s);

    // With both sources in place the model adds them: 1 from the data and 1 from the centre give
    // "2 need you". The number beside the hand appears only from two upwards.
    model.setData(data);
    EXPECT_EQ(compactValue("label"), u"2 need you"_s);
    EXPECT_EQ(compactValue("handCount"), u"2"_s);
}

TEST_F(ShellModel, ATurnInFlightWorksWithoutALabel) {
    conversationscript::say(store, u"Summarise the call"_s);
    // The scripted turn must still be open. Once answered, it would no longer hold the activity at
    // working.
    ASSERT_TRUE(store.turnInFlight());
    EXPECT_EQ(model.activity(), AssistantActivity::working);
    EXPECT_EQ(compactValue("right"), u"bars"_s);
    // The label is made from counts, and a turn in flight adds to none of them, so the bars stand
    // alone.
    EXPECT_EQ(compactValue("label"), QString());
    EXPECT_EQ(model.compact().value(u"mood"_s).toInt(), int(MiniOrbMood::Mood::Working));
}

TEST_F(ShellModel, TheFrameOfEachPresentation) {
    ShellActions actions;
    // The home size is also what the bare Widgets row expects, while the preview size belongs to
    // the Files page without chrome and no other row.
    actions.homeSize = QSizeF(600, 250);
    actions.filesPreviewSize = QSizeF(880, 520);
    model.setActions(actions);
    struct Row {
        ShellPresentation presentation;
        bool chrome;
        QSizeF content;
        bool dock;
    };
    // The two Files rows differ in the chrome alone: with it the page keeps its own size, without
    // it the content takes 880 by 520. The dock needs both an expanded page and the chrome, so the
    // last two rows have none.
    const QList<Row> rows{
        {ShellPresentation::idle(), true, ShellMetrics::idle(), false},
        {ShellPresentation::compact(), true, ShellMetrics::compact(), false},
        {ShellPresentation::glance(), true, ShellMetrics::glance, false},
        {ShellPresentation::expanded(ShellRoute::home), true, QSizeF(600, 250), true},
        {ShellPresentation::expanded(ShellRoute::chat), true, ShellMetrics::expanded(ShellRoute::chat), true},
        {ShellPresentation::expanded(ShellRoute::files), true, ShellMetrics::expanded(ShellRoute::files), true},
        {ShellPresentation::expanded(ShellRoute::files), false, QSizeF(880, 520), false},
        {ShellPresentation::expanded(ShellRoute::widgets), false, QSizeF(600, 250), false},
    };
    for (const Row& row : rows) {
        model.setPresentation(row.presentation);
        // Set on each row because the model is shared by the loop and would otherwise carry the
        // last row's chrome into the next.
        model.setDrawsChrome(row.chrome);
        const QVariantMap& frame = model.frame();
        SCOPED_TRACE((frame.value(u"kind"_s).toString() + u' ' + frame.value(u"route"_s).toString()).toStdString());
        EXPECT_EQ(QSizeF(frame.value(u"width"_s).toDouble(), frame.value(u"height"_s).toDouble()), row.content);
        // The outer frame stays the presentation's window.
        const QSizeF window = ShellMetrics::window(row.presentation);
        // The expected window is worked out from the presentation alone, so neither the host's
        // sizes nor the missing chrome may move it.
        EXPECT_EQ(QSizeF(frame.value(u"windowWidth"_s).toDouble(), frame.value(u"windowHeight"_s).toDouble()), window);
        EXPECT_EQ(frame.value(u"dock"_s).toBool(), row.dock);
    }
}

TEST_F(ShellModel, TheDockShowsThePageOnScreenWithUnreadRowsAndUnplannedToDos) {
    model.setPresentation(ShellPresentation::expanded(ShellRoute::todo));
    NotchResults results =
        NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(), std::nullopt);
    // Counted from the same fixture rows the model receives, so the test holds when the sample
    // catalogue grows. With three unread rows, for example, the dot's text would have to speak of
    // five updates.
    qint64 unread = 0;
    for (const ResultCatalog::InboxRow& row : results.rows) {
        unread += row.record().isUnread() ? 1 : 0;
    }
    model.setResults(results);
    state.setTodos({openTodo(u"t1"_s, u"Call the printer"_s), openTodo(u"t2"_s, u"Book the room"_s)});
    // Both pages are behind More tools in the default layout, so their
    // counts add up on its dot; the page on screen is the wide slot.
    const DockLook& dock = model.dock()->look();
    EXPECT_EQ(dock.activeRoute, ShellRoute::customize) << "Quick To-Do is behind More tools";
    EXPECT_EQ(dock.items.last().accessibleDescription, DockLook::updatesText(int(unread) + 2));
    EXPECT_TRUE(dock.items.last().dot);

    // Both sources are emptied, since either one alone would keep the dot lit.
    state.setTodos({});
    model.setResults({});
    // The look is asked for again here instead of being read through `dock`, which was bound
    // before these changes.
    EXPECT_FALSE(model.dock()->look().items.last().dot);
    // With To-Do first in the order the page has a slot of its own, so the active route is the
    // page itself and no longer More tools standing in for it.
    state.editLayout([](ShellLayout& layout) { layout.order.prepend(ShellRoute::todo); });
    EXPECT_EQ(model.dock()->look().activeRoute, ShellRoute::todo) << "the dock follows the state's layout";
}

TEST_F(ShellModel, TheDockAndTheCustomizePageReachTheHost) {
    QList<ShellRoute> opened;
    int settings = 0;
    ShellActions actions;
    actions.openRoute = [&](ShellRoute route) { opened << route; };
    model.setActions(actions);
    model.setPresentation(ShellPresentation::expanded(ShellRoute::customize));
    // Slot 1 is Chat, right after Home in the default layout. The last entry of the menu is
    // Customize, which gives the second route in the list below.
    model.dock()->choose(1);
    model.dock()->chooseFromMenu(int(model.dock()->look().menu.size()) - 1);
    EXPECT_EQ(opened, (QList<ShellRoute>{ShellRoute::chat, ShellRoute::customize}));

    model.customize()->openSettings();
    EXPECT_EQ(settings, 0) << "without the host's settings Open Settings does nothing";
    actions.openSettings = [&] { ++settings; };
    // The callback was added to the test's own `actions`, so the whole set is handed to the model
    // again before the second try.
    model.setActions(actions);
    model.customize()->openSettings();
    EXPECT_EQ(settings, 1);

    model.customize()->toggleHidden(u"files"_s);
    EXPECT_TRUE(state.layout().hidden.contains(ShellRoute::files)) << "the page edits the shell's own state";
    // Read after the toggle, from a fresh look. Files is gone and the other slots keep their
    // order, with Customize still last.
    QList<ShellRoute> dockSlots;
    for (const DockLook::Slot& slot : model.dock()->look().items) {
        dockSlots << slot.route;
    }
    EXPECT_EQ(dockSlots, (QList<ShellRoute>{ShellRoute::home, ShellRoute::chat, ShellRoute::projects,
                                            ShellRoute::activity, ShellRoute::connections, ShellRoute::customize}))
        << "and the dock follows it";
}

TEST_F(ShellModel, TheGlanceReplyAndItsHeading) {
    model.setPresentation(ShellPresentation::glance());
    ShellActions actions;
    actions.replyPeek = true;
    model.setActions(actions);
    conversationscript::say(store, u"Is the room booked?"_s);
    // The peek alone is not enough: the reply shows only once the last turn is the assistant's.
    EXPECT_NE(glanceValue("variant"), u"reply"_s) << "the last turn is the user's";
    conversationscript::answer(store, u"Yes — room 4, from ten.\nThe invite went out."_s, u"c1"_s);
    EXPECT_EQ(glanceValue("variant"), u"reply"_s);
    EXPECT_EQ(glanceValue("heading"), u"Your AI answered"_s);
    // Only the first line of the two-line answer is shown.
    EXPECT_EQ(glanceValue("line"), u"Yes — room 4, from ten."_s);
    // Having a canvas view changes the heading and leaves the reply's variant and line to the same
    // rules.
    actions.canvasView = CanvasView(u"cv"_s, std::nullopt, {}, clock.now(), std::nullopt, {}, std::nullopt, 1);
    model.setActions(actions);
    EXPECT_EQ(glanceValue("heading"), u"Your answer is ready"_s);

    conversationscript::say(store, u"And the code?"_s);
    // An answer that is nothing but a code block has no sentence to quote, so the line falls back
    // to an invitation to tap.
    conversationscript::answer(store, u"```\nlet x = 1\n```"_s, u"c2"_s);
    EXPECT_EQ(glanceValue("line"), u"Tap to see it"_s);

    QStringList calls;
    actions.openRoute = [&](ShellRoute route) { calls << shellroute::rawValue(route); };
    model.setActions(actions);
    model.openReply();
    EXPECT_EQ(calls, QStringList{u"home"_s});
}

TEST_F(ShellModel, ViewOnALiveResultOpensItBeforeTheResultsPage) {
    model.setPresentation(ShellPresentation::glance());
    QStringList calls;
    ShellActions actions;
    // Notes which result is open at the moment the route is asked for. Were the route opened
    // first, this entry would read "results with nothing".
    actions.openRoute = [&](ShellRoute route) {
        calls << u"%1 with %2"_s.arg(shellroute::rawValue(route), state.openResult().value_or(u"nothing"_s));
    };
    model.setActions(actions);
    // Logs into the same list as the route callback, so the order of the two steps can be compared
    // directly.
    QObject::connect(&state, &ShellState::openResultChanged, [&] { calls << u"open result set"_s; });
    ShellData data;
    LiveResult read;
    read.id = u"live-read"_s;
    // The read result comes first in the list on purpose: the glance must pass over it and pick
    // the unread one behind it.
    read.unread = false;
    LiveResult fresh;
    fresh.id = u"live-fresh"_s;
    fresh.title = u"Venue shortlist"_s;
    fresh.projectName = u"Offsite"_s;
    fresh.summary = u"Three places under budget"_s;
    data.liveResults = {read, fresh};
    model.setData(data);
    EXPECT_EQ(glanceValue("variant"), u"liveResult"_s);
    EXPECT_EQ(glanceValue("title"), u"Offsite · Venue shortlist"_s);
    EXPECT_EQ(glanceValue("summary"), u"Three places under budget"_s);
    model.viewLiveResult();
    // The results page finds its result in the shell state, so the state must be set before the
    // page opens.
    EXPECT_EQ(calls, (QStringList{u"open result set"_s, u"results with live-fresh"_s}));
    EXPECT_TRUE(data.liveResults.at(1).unread) << "showing it does not read it";
}

TEST_F(ShellModel, TheCatalogueRowAndItsView) {
    model.setPresentation(ShellPresentation::glance());
    QList<ResultRef> opened;
    ShellActions actions;
    actions.openResult = [&](const ResultRef& ref) { opened << ref; };
    model.setActions(actions);
    NotchResults results =
        NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(), std::nullopt);
    // The calls to `first()` below need at least one row.
    ASSERT_FALSE(results.rows.isEmpty());
    // Taken before the rows are replaced further down, where the same record is used again without
    // its content.
    const ResultRecord first = results.rows.first().record();
    model.setResults(results);
    EXPECT_EQ(glanceValue("variant"), u"catalogue"_s);
    EXPECT_EQ(glanceValue("title"), results.rows.first().content()->title);
    EXPECT_EQ(model.glance().value(u"topInset"_s).toDouble(), 30);
    model.viewCatalogueResult();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), (ResultRef{first.resultId, first.revision, first.projectId}));

    // A row without content.
    results.rows = {ResultCatalog::InboxRow(first, std::nullopt)};
    model.setResults(results);
    EXPECT_EQ(glanceValue("title"), u"Result ready"_s);
    EXPECT_EQ(glanceValue("summary"), QString());
    // The kind comes from the record, so it survives when the content is missing, unlike the title
    // and summary.
    EXPECT_EQ(glanceValue("kind"), first.kind);
}

TEST_F(ShellModel, TheGoalChipIsTestedWhenItIsBuilt) {
    NowItem item;
    item.id = u"goal-launch"_s;
    item.title = u"Launch checklist"_s;
    item.since = clock.now().addSecs(-600);
    // The last sign is 100 seconds old and the limit is 120, so the goal is not silent yet. The
    // elapsed text counts from this sign, giving 1m; counted from `since` it would be 10m.
    item.lastSign = clock.now().addSecs(-100);
    item.silentAfter = 120;
    ShellActions actions;
    actions.now = {item};
    model.setActions(actions);
    EXPECT_TRUE(model.goalChip().value(u"shown"_s).toBool());
    EXPECT_FALSE(model.goalChip().value(u"silent"_s).toBool());
    EXPECT_EQ(model.goalChip().value(u"elapsed"_s), u"1m"_s);

    // Time passing rebuilds nothing.
    QSignalSpy changes(&model, &NotchShellModel::goalChipChanged);
    // The sign is now 200 seconds old, past the limit of 120, yet the chip built earlier must stay
    // as it was.
    clock.advance(std::chrono::seconds(100));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(model.goalChip().value(u"silent"_s).toBool());
    // The next build sees the silence.
    actions.ticker = {u"Checking the venue"_s};
    model.setActions(actions);
    EXPECT_TRUE(model.goalChip().value(u"silent"_s).toBool());
    // 200 seconds are three full minutes and 20 seconds, and the rest is dropped.
    EXPECT_EQ(model.goalChip().value(u"elapsed"_s), u"3m"_s);
}

TEST_F(ShellModel, FieldsTheShellNeverReadsChangeNoLook) {
    // Set before the spies exist, so that this change is not counted.
    model.setPresentation(ShellPresentation::compact());
    QList<std::shared_ptr<QSignalSpy>> spies;
    // The list compiles only while these signals share one signature, because the loop takes a
    // single type for all of them.
    for (auto signal :
         {&NotchShellModel::frameChanged, &NotchShellModel::compactChanged, &NotchShellModel::glanceChanged,
          &NotchShellModel::goalChipChanged, &NotchShellModel::moveChanged}) {
        // Held by pointer because a spy is a QObject and cannot be copied into the list.
        spies << std::make_shared<QSignalSpy>(&model, signal);
    }
    // A copy, so the last check compares two values and catches a look that changed without a
    // signal.
    const QVariantMap compact = model.compact();
    ShellActions actions;
    actions.trayFiles = {u"/tmp/brief.pdf"_s};
    actions.displayCount = 2;
    actions.physicalNotch = false;
    actions.openSetup = [] {};
    actions.addToTray = [](const QList<QUrl>&) {};
    actions.quickLook = [](const QString&) {};
    model.setActions(actions);
    for (const auto& spy : spies) {
        EXPECT_EQ(spy->count(), 0);
    }
    EXPECT_EQ(model.compact(), compact);
}
