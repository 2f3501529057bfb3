// The expanded shell's pieces over real models: the deck of live work
// without the goal rows while the goal shows beside a known notch, folded
// under a fresh canvas, opening a result as the shell's open result before
// the Results page; the composer's projects and whether it may send, with
// its sends, focus and ways out reported to the host; the request cards
// answering with their request's id; the body of each page, the Results
// page by where the data came from, and each of the shell's own pages fed
// the shell's data as it changes.

#include "PageLooks.h"

#include "HelvaneUI/activity/ShellHomeDeck.h"
#include "HelvaneUI/bubbles/ShellRequestCards.h"
#include "HelvaneUI/conversation/ShellConversation.h"
#include "HelvaneUI/conversation/ShellHistoryPage.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/projects/ShellProjectsPage.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/ExpandedShellRules.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellPageFeed.h"
#include "HelvaneUI/shell/ShellState.h"
#include "HelvaneUI/widgets/ShellWidgetsPage.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "Platform/clock/ManualClock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace expandedshellrules;

namespace {

// Builds a row of live work that began a minute ago. The caller picks the id because the deck
// decides by id whether a row belongs to a goal.
NowItem liveItem(const QString& id, NowItem::State state) {
    NowItem item;
    item.id = id;
    item.title = u"Item "_s + id;
    item.state = state;
    item.since = QDateTime::currentDateTimeUtc().addSecs(-60);
    return item;
}

// Reads the ids in the deck's own order, so comparing the list checks order as well as membership.
QStringList deckRowIds(LiveDeckModel& deck) {
    QStringList ids;
    for (const QVariant& row : deck.rows()) {
        ids << row.toMap().value(u"id"_s).toString();
    }
    return ids;
}

// Finds the key the deck gave the row with this id, since the deck opens rows by key and not by
// id. It returns a null string when no row has the id.
QString deckKey(LiveDeckModel& deck, const QString& id) {
    for (const QVariant& row : deck.rows()) {
        if (row.toMap().value(u"id"_s).toString() == id) {
            return row.toMap().value(u"key"_s).toString();
        }
    }
    return {};
}

// Holds a shell model over a real store and state, with host actions that write each call as a
// line in calls. Nothing from base reaches the model until a test calls give, so a test can alter
// base first and hand it over when ready.
class ExpandedPieces : public ::testing::Test {
protected:
    ExpandedPieces() {
        model.setStore(&store);
        model.setShellState(&state);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        base.openRoute = [this](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
        base.stopNow = [this](const QString& id) { calls << u"stop "_s + id; };
        base.submit = [this] { calls << u"submit"_s; };
        // The bool is written as a number, so gaining focus reads "focus 1" and losing it "focus
        // 0".
        base.composerFocusChanged = [this](bool focused) { calls << u"focus %1"_s.arg(focused); };
        base.signInAction = [this](const QString& id) { calls << u"sign in "_s + id; };
        base.signInCancel = [this](const QString& id) { calls << u"sign in cancel "_s + id; };
        // A declined request carries no key and is written as "none", which keeps it apart from a
        // request answered with a real one.
        base.answerKeyShare = [this](const QString& id, const std::optional<QString>& key) {
            calls << u"key %1 %2"_s.arg(id, key.value_or(u"none"_s));
        };
        // Only the length of the secret is written down, so its value never shows up in a failed
        // comparison of calls.
        base.submitSecret = [this](const QString& id, const QString& value) {
            calls << u"secret %1 %2"_s.arg(id).arg(value.size());
        };
        base.cancelSecret = [this](const QString& id) { calls << u"secret cancel "_s + id; };
    }
    // The notch is set for the whole process and not per model, so it is cleared here. Otherwise a
    // test that sets one would change what later tests see.
    ~ExpandedPieces() override { ShellMetrics::setNotch(std::nullopt); }

    // Hands the model a fresh copy of base with one change applied. Changes do not add up from
    // call to call: whatever an earlier give set is gone unless it is set again, and an empty
    // change both delivers edits made to base and withdraws earlier requests.
    void give(const std::function<void(ShellActions&)>& change) {
        ShellActions actions = base;
        change(actions);
        model.setActions(actions);
    }

    // The store takes its ids from this counter, which yields c1, c2 and so on, so ids are the
    // same in every run.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    // The model is given pointers to the store and the state, so it is declared after both and
    // destroyed before them.
    NotchShellModel model;
    ShellActions base;
    QStringList calls;
};

}  // namespace

// The goal chip is off throughout, so the result turns on the ticker and the notch: a notch of 32
// without a ticker line is not enough, nor is a ticker line without a notch.
TEST(ExpandedShellRules, GoalRowsLeaveTheDeckOnlyBesideAKnownNotch) {
    ShellActions actions;
    actions.showGoalChip = false;
    EXPECT_FALSE(goalsShownElsewhere(actions, 32));
    actions.ticker = {u"Booking"_s};
    EXPECT_FALSE(goalsShownElsewhere(actions, std::nullopt)) << "no known notch";
    EXPECT_TRUE(goalsShownElsewhere(actions, 32));
    // The second argument says whether goals are shown elsewhere. When they are, "goal-launch" is
    // dropped, while "agent-goal-launch" stays because the match is on the start of the id and not
    // anywhere inside it.
    EXPECT_FALSE(keepsDeckRow(u"goal-launch"_s, true));
    EXPECT_TRUE(keepsDeckRow(u"agent-goal-launch"_s, true)) << "only a row that begins so";
    EXPECT_TRUE(keepsDeckRow(u"goal-launch"_s, false));
}

// Without a canvas there is nothing to fold under. With one, the comparison is strict: a canvas
// created exactly at the cut-off leaves the deck open, and one created a second later folds it.
TEST(ExpandedShellRules, TheDeckFoldsUnderACanvasNewerThanTheCutOff) {
    ShellActions actions;
    EXPECT_FALSE(deckFolded(actions));
    const QDateTime cutOff = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    actions.canvasSince = cutOff;
    actions.canvasView = CanvasView(u"cv"_s, std::nullopt, {}, cutOff, std::nullopt, {}, std::nullopt, 1);
    EXPECT_FALSE(deckFolded(actions)) << "created at the cut-off";
    actions.canvasView = CanvasView(u"cv"_s, std::nullopt, {}, cutOff.addSecs(1), std::nullopt, {}, std::nullopt, 1);
    EXPECT_TRUE(deckFolded(actions));
}

TEST(ExpandedShellRules, TheHostsWordOnTheRunnerWinsElseConnectedOrSampleData) {
    // The first two rows set the host's word against the fallbacks. A host that says no wins over
    // a connected shell with sample data, and a host that says yes wins when neither fallback
    // holds. The other rows leave the host silent. Data that came through a connection does not
    // count as being connected, so the fourth row still cannot send.
    const struct {
        std::optional<bool> runner;
        bool connected;
        DataProvenance provenance;
        bool available;
    } cases[] = {
        {false, true, DataProvenance::fixture(), false},
        {true, false, DataProvenance::localRunner(), true},
        {std::nullopt, false, DataProvenance::localRunner(), false},
        {std::nullopt, false, DataProvenance::connect(u"https://example.org"_s), false},
        {std::nullopt, false, DataProvenance::fixture(), true},
        {std::nullopt, true, DataProvenance::localRunner(), true},
    };
    for (const auto& one : cases) {
        ShellActions actions;
        actions.runnerAvailable = one.runner;
        ShellData data;
        data.connected = one.connected;
        data.provenance = one.provenance;
        EXPECT_EQ(sendAvailable(actions, data), one.available);
    }
    EXPECT_TRUE(projectChoices(ShellData{}).isEmpty()) << "no projects, no choices";
}

// The host's view decides the body of these pages: without one the page falls back to a notice, or
// to an empty body for connections.
TEST(ExpandedShellRules, APageOnlyTheHostFillsShowsItsNoticeWithoutTheHostsView) {
    ShellActions actions;
    EXPECT_EQ(page(ShellRoute::files, actions, {}).kind, Page::Kind::notice);
    EXPECT_EQ(page(ShellRoute::files, actions, {}).notice->detail,
              u"Choose a folder to browse files on this computer."_s);
    EXPECT_EQ(page(ShellRoute::calendar, actions, {}).notice->detail,
              u"Calendar is available in the installed desktop app."_s);
    EXPECT_EQ(page(ShellRoute::browser, actions, {}).notice->title, u"Browser"_s);
    EXPECT_EQ(page(ShellRoute::history, actions, {}).notice->detail,
              u"Past conversations are read on the computer where your AI runs."_s);
    EXPECT_EQ(page(ShellRoute::connections, actions, {}).kind, Page::Kind::empty);
    EXPECT_EQ(page(ShellRoute::home, actions, {}).kind, Page::Kind::home);
    // A default-made view is enough, because what counts is that the host gave one and not what it
    // holds.
    actions.files = ShellActions::HostView{};
    actions.connections = ShellActions::HostView{};
    EXPECT_EQ(page(ShellRoute::files, actions, {}).kind, Page::Kind::hostView);
    EXPECT_EQ(page(ShellRoute::connections, actions, {}).kind, Page::Kind::hostView);
}

TEST_F(ExpandedPieces, TheDeckLeavesOutGoalRowsBesideTheNotchAndOpensAResultFirstInTheShell) {
    // Both rows are working, so the id is the only thing that can make the deck treat them
    // differently.
    base.now = {liveItem(u"goal-launch"_s, NowItem::State::working()),
                liveItem(u"agent-1"_s, NowItem::State::working())};
    // Base was changed after the fixture was built, so this empty change is what carries the two
    // rows to the model.
    give([](ShellActions&) {});
    ShellHomeDeck deck;
    deck.setShell(&model);
    EXPECT_EQ(deckRowIds(*deck.deck()), (QStringList{u"goal-launch"_s, u"agent-1"_s})) << "no notch: the goal stays";

    ShellMetrics::setNotch(QSizeF(190, 32));
    give([](ShellActions&) {});
    // With the notch known, the ticker line meets the other condition and the goal row leaves the
    // deck.
    give([](ShellActions& a) { a.ticker = {u"Booking"_s}; });
    EXPECT_EQ(deckRowIds(*deck.deck()), QStringList{u"agent-1"_s});

    // A result back from work opens as the shell's open result first.
    LiveResult back;
    back.id = u"live-venues"_s;
    back.title = u"Venue shortlist"_s;
    back.createdAt = QDateTime::currentDateTimeUtc().addSecs(-30);
    ShellData data;
    data.liveResults = {back};
    model.setData(data);
    ASSERT_TRUE(deckRowIds(*deck.deck()).contains(u"live-venues"_s));
    QString openedFirst;
    // Reads the open result at the moment the route is asked for. Checking it after the call would
    // not show whether it was set before the page was opened or only afterwards.
    base.openRoute = [&](ShellRoute route) {
        openedFirst = state.openResult().value_or(QString());
        calls << u"route "_s + shellroute::rawValue(route);
    };
    // The new openRoute must be handed over again, and the ticker line with it, since give starts
    // from base and would otherwise drop it.
    give([](ShellActions& a) { a.ticker = {u"Booking"_s}; });
    deck.deck()->open(deckKey(*deck.deck(), u"live-venues"_s));
    EXPECT_EQ(openedFirst, u"live-venues"_s);
    deck.deck()->openActivity();
    EXPECT_EQ(calls, (QStringList{u"route results"_s, u"route activity"_s}));
}

TEST_F(ExpandedPieces, TheComposerSendsAsTheRunnerAllowsAndTellsTheHost) {
    ShellData data;
    ShellProject project;
    project.id = u"p1"_s;
    project.name = u"Offsite"_s;
    data.projects = {project};
    // Local data on a shell that is not connected meets neither fallback for sending, so the
    // composer starts blocked until the host speaks for the runner.
    data.provenance = DataProvenance::localRunner();
    model.setData(data);
    give([](ShellActions&) {});
    ShellConversation link;
    link.setShell(&model);
    ComposerModel* composer = link.composer();
    EXPECT_TRUE(composer->isShell());
    EXPECT_TRUE(composer->blocked()) << "not connected, not sample data";
    // The host's word lifts the block although the shell is still not connected, and its wish for
    // focus reaches the composer as a request.
    give([](ShellActions& a) {
        a.runnerAvailable = true;
        a.composerFocused = true;
    });
    EXPECT_FALSE(composer->blocked());
    EXPECT_TRUE(composer->focusRequested());

    composer->edit(u"Book the loft"_s);
    composer->send();
    composer->reportFocus(true);
    // The order shows that sending told the host before focus was reported. The text itself is not
    // passed to submit, so it is looked up in the store instead.
    EXPECT_EQ(calls, (QStringList{u"submit"_s, u"focus 1"_s}));
    EXPECT_EQ(store.messages().constLast().text, u"Book the loft"_s);
}

// Each kind of request has a different id, so an answer sent with another card's id would show in
// calls.
TEST_F(ExpandedPieces, EachCardAnswersWithItsRequestsId) {
    SignInPrompt signIn;
    signIn.id = u"s1"_s;
    signIn.service = u"GitHub"_s;
    signIn.action = u"Open the page"_s;
    KeyShareRequest keyShare;
    keyShare.id = u"k1"_s;
    SecretPrompt secret;
    secret.id = u"x1"_s;
    give([&](ShellActions& a) {
        a.signIns = {signIn};
        a.keyShares = {keyShare};
        a.secretPrompts = {secret};
    });
    ShellRequestCards cards;
    cards.setShell(&model);
    cards.signIn()->act();
    cards.signIn()->cancel();
    // Declining answers the request with no key, which the fixture writes as "none".
    cards.keyShare()->decline();
    // The secret's card exists only while a prompt is pending, so the pointer is checked before it
    // is used.
    ASSERT_TRUE(cards.secret());
    cards.secret()->cancel();
    EXPECT_EQ(calls, (QStringList{u"sign in s1"_s, u"sign in cancel s1"_s, u"key k1 none"_s, u"secret cancel x1"_s}));

    // Base holds no requests, so an empty change withdraws all three at once.
    give([](ShellActions&) {});
    EXPECT_EQ(cards.secret(), nullptr) << "the secret's card goes with its request";
}

TEST_F(ExpandedPieces, TheProjectsPageKeepsBlocksUnderTheOpenProjectOnly) {
    ShellData data;
    // The shell has details for p1, but the state does not yet name it as open. The first half of
    // the test relies on that difference.
    data.projectDetail = ProjectDetail(u"p1"_s, u"Offsite"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt, {}, {}, {});
    model.setData(data);
    give([](ShellActions&) {});
    ProjectsRouteModel route;
    ShellProjectsPage page;
    page.setShell(&model);
    page.setRoute(&route);
    EXPECT_EQ(route.projectPage()->blocks(), ShellState::defaultBlocks()) << "no entry: the default blocks";

    const ProjectBlock block = ShellState::defaultBlocks().values().first();
    // A toggle is stored under the open project's id. With none open there is no id to store it
    // under, so the state must stay without entries.
    route.projectPage()->toggleBlock(projectblock::rawValue(block));
    EXPECT_TRUE(state.projectBlocks().isEmpty()) << "no project open: nothing written";

    // Once p1 is open the same toggle creates its entry, and the page must then show that entry
    // and no longer the defaults.
    state.setOpenProject(u"p1"_s);
    route.projectPage()->toggleBlock(projectblock::rawValue(block));
    ASSERT_TRUE(state.projectBlocks().contains(u"p1"_s));
    EXPECT_EQ(route.projectPage()->blocks(), state.projectBlocks().value(u"p1"_s));
}

TEST_F(ExpandedPieces, AskingForANewWidgetTabOnlyFillsTheDraft) {
    const WidgetTab tab{
        u"t1"_s, u"Travel"_s, u"folder"_s,
        CanvasView(u"cv"_s, std::nullopt, {}, QDateTime::currentDateTimeUtc(), std::nullopt, {}, std::nullopt, 1)};
    give([&](ShellActions& a) { a.widgetTabs = {tab}; });
    WidgetsRouteModel route;
    ShellWidgetsPage page;
    page.setShell(&model);
    page.setRoute(&route);
    EXPECT_EQ(route.pills().size(), 1);
    // The selection is held in the shell's state and not in the route, so it is checked both ways:
    // a choice on the route reaches the state, and clearing the state clears the route.
    route.setSelectedValue(u"t1"_s);
    EXPECT_EQ(state.selectedTab(), std::optional<QString>(u"t1"_s));
    state.setSelectedTab(std::nullopt);
    EXPECT_EQ(route.selected(), std::nullopt);

    // Counted before asking, so the test does not depend on how many messages the store begins
    // with.
    const qsizetype turns = store.messages().size();
    route.askForTab();
    EXPECT_FALSE(store.draft().isEmpty());
    EXPECT_EQ(store.messages().size(), turns) << "nothing is sent";
}

TEST(ExpandedShellRules, TheResultsPageFollowsWhereTheDataCameFrom) {
    const struct {
        DataProvenance provenance;
        Page::Kind kind;
    } cases[] = {
        {DataProvenance::connect(u"https://helvane.example"_s), Page::Kind::liveResults},
        {DataProvenance::fixture(), Page::Kind::catalogueResults},
        {DataProvenance::localRunner(), Page::Kind::catalogueResults},
    };
    for (const auto& one : cases) {
        // The rule is checked directly and again through page, so a change to either one that
        // breaks their agreement is caught. The case name tells which row failed.
        EXPECT_EQ(resultsPage(one.provenance), one.kind) << one.provenance.caseName().toStdString();
        ShellData data;
        data.provenance = one.provenance;
        EXPECT_EQ(page(ShellRoute::results, ShellActions{}, data).kind, one.kind);
    }
}

TEST(ExpandedShellRules, TheShellsOwnPagesAndHistoryWithASourceHaveTheirBodies) {
    ShellActions actions;
    EXPECT_EQ(page(ShellRoute::activity, actions, {}).kind, Page::Kind::activity);
    EXPECT_EQ(page(ShellRoute::todo, actions, {}).kind, Page::Kind::todo);
    EXPECT_EQ(page(ShellRoute::usage, actions, {}).kind, Page::Kind::usage);
    EXPECT_EQ(page(ShellRoute::history, actions, {}).kind, Page::Kind::notice);
    // An empty source already counts as given. Comparing the whole page also proves that the
    // notice is gone, which a check of the kind alone would miss.
    actions.history = HistorySource{};
    EXPECT_EQ(page(ShellRoute::history, actions, {}), (Page{Page::Kind::history, std::nullopt}));
}

TEST_F(ExpandedPieces, TheResultsPageChangesWithTheProvenanceOfNewData) {
    model.setPresentation(ShellPresentation::expanded(ShellRoute::results));
    give([](ShellActions&) {});
    EXPECT_EQ(model.expanded()->page().value(u"kind"_s), u"catalogueResults"_s) << "sample data";
    // Counting starts after the first page is read, so only changes caused by the new data are
    // included.
    int changes = 0;
    QObject::connect(model.expanded(), &ExpandedShellModel::pageChanged, [&] { ++changes; });
    ShellData data;
    data.provenance = DataProvenance::connect(u"https://helvane.example"_s);
    model.setData(data);
    EXPECT_EQ(model.expanded()->page().value(u"kind"_s), u"liveResults"_s);
    data.provenance = DataProvenance::localRunner();
    model.setData(data);
    EXPECT_EQ(model.expanded()->page().value(u"kind"_s), u"catalogueResults"_s);
    // The same data is given a second time. The three calls go from catalogue to live, back to
    // catalogue and then nowhere, which makes two changes.
    model.setData(data);
    EXPECT_EQ(changes, 2) << "told only when the page changed";
}

namespace {

LiveResult liveResult(const QString& id, bool unread) {
    LiveResult result;
    result.id = id;
    result.title = u"Result "_s + id;
    result.unread = unread;
    result.createdAt = QDateTime::currentDateTimeUtc().addSecs(-60);
    return result;
}

// Keeps the order of the rows, so the comparisons below also check how each page sorts its list.
QStringList idsOf(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows) {
        ids << row.toMap().value(u"id"_s).toString();
    }
    return ids;
}

}  // namespace

TEST_F(ExpandedPieces, ThePageFeedHandsEachPageTheShellsDataAndFollowsIt) {
    ShellData data = ShellData::from(Fixtures::snapshot(3, 2, std::nullopt), u"Connected"_s, true);
    data.liveResults = {liveResult(u"r1"_s, true), liveResult(u"r2"_s, false)};
    model.setData(data);
    model.setResults(NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(), std::nullopt));
    // Of the two finished to-dos, t2 is being celebrated and t3 is not, so the pair shows that a
    // celebration holds back only its own to-do.
    state.setTodos({pageTodo(u"t1"_s, u"Call the printer"_s),
                    pageTodo(u"t2"_s, u"Book the room"_s, QuickTask::State::done),
                    pageTodo(u"t3"_s, u"Order lunch"_s, QuickTask::State::done)});
    state.setCelebrating(u"t2"_s);
    give([](ShellActions& a) { a.aiAllowance = {{u"claude"_s, AIAllowance{}}}; });

    ActivityRows activity;
    LiveResultsPage live;
    CatalogueResultsPage catalogue;
    TodoPage todo;
    UsagePage usage;
    ShellPageFeed feed;
    // One page is attached before the shell and the others after it, so both orders must end with
    // the page holding the shell's data.
    feed.setActivity(&activity);
    feed.setShell(&model);
    feed.setLiveResults(&live);
    feed.setCatalogueResults(&catalogue);
    feed.setTodo(&todo);
    feed.setUsage(&usage);

    EXPECT_EQ(activity.host(), model.host());
    EXPECT_EQ(activity.data().projects, data.projects);
    EXPECT_TRUE(activity.showsTree()) << "the sample projects have workers";
    EXPECT_EQ(idsOf(live.rows()), (QStringList{u"r1"_s, u"r2"_s}));
    EXPECT_EQ(live.state(), &state);
    // The page caps its rows at mostRows, so the expected size is the smaller of that cap and the
    // catalogue's own size.
    EXPECT_EQ(catalogue.rows().size(),
              std::min<qsizetype>(CatalogueResultsPage::mostRows, model.results().rows.size()));
    EXPECT_FALSE(catalogue.empty());
    EXPECT_EQ(idsOf(todo.openRows()), (QStringList{u"t1"_s, u"t2"_s})) << "the celebrated to-do stays open";
    EXPECT_EQ(idsOf(todo.completedRows()), QStringList{u"t3"_s});
    ASSERT_EQ(usage.cards().size(), 2);
    EXPECT_FALSE(usage.cards().at(0).toMap().value(u"allowance"_s).isNull()) << "Claude's allowance";

    // Ending the celebration moves t2 to the completed rows without the to-dos being set again, so
    // the page must also follow this part of the state.
    state.setCelebrating(std::nullopt);
    EXPECT_EQ(idsOf(todo.completedRows()), (QStringList{u"t2"_s, u"t3"_s})) << "once the celebration ends";

    // Editing the local data changes nothing until setData hands it over, after which the pages
    // must drop the old rows and not add to them.
    data.liveResults = {liveResult(u"r3"_s, true)};
    data.projects = {};
    model.setData(data);
    EXPECT_EQ(idsOf(live.rows()), QStringList{u"r3"_s});
    EXPECT_TRUE(activity.data().projects.isEmpty());

    // Following another shell lets the first one go.
    NotchShellModel other;
    // The new shell has been given no data, so the rows of the first one must be cleared at the
    // switch.
    feed.setShell(&other);
    EXPECT_TRUE(live.rows().isEmpty());
    // The first shell still changes after the switch, and the pages must no longer follow it.
    model.setData(ShellData::from(Fixtures::snapshot(3, 2, std::nullopt), u"Connected"_s, true));
    EXPECT_TRUE(live.rows().isEmpty());
    EXPECT_EQ(activity.host(), other.host());
}

TEST_F(ExpandedPieces, TheHistoryPageReadsTheHostsSourceAfreshWhenOneIsGiven) {
    // Counts how often the host's history is really read, which a look at the empty list of groups
    // could not tell.
    int loads = 0;
    HistorySource source;
    source.groups = [&]() -> QCoro::Task<QList<HistoryGroup>> {
        ++loads;
        co_return QList<HistoryGroup>{};
    };
    ShellHistoryPage page;
    page.setShell(&model);
    HistoryPageModel* first = page.model();
    ASSERT_TRUE(first);
    first->start();
    EXPECT_EQ(loads, 0) << "no source, nothing to read";

    give([&](ShellActions& a) { a.history = source; });
    // A new source brings a new page model. From here the first pointer is only compared and not
    // used, as its model may be gone.
    HistoryPageModel* second = page.model();
    ASSERT_NE(second, first);
    second->start();
    // The read is a coroutine, so the event loop runs until loading ends before the count is
    // checked.
    ASSERT_TRUE(testsupport::runUntil([&] { return !second->loading(); }));
    EXPECT_EQ(loads, 1);

    const WidgetTab tab{
        u"t1"_s, u"Travel"_s, u"folder"_s,
        CanvasView(u"cv"_s, std::nullopt, {}, QDateTime::currentDateTimeUtc(), std::nullopt, {}, std::nullopt, 1)};
    // The source has to be given again, because leaving it out would withdraw it. With only the
    // tabs changed, the model must survive, so a history already loaded is not read again.
    give([&](ShellActions& a) {
        a.history = source;
        a.widgetTabs = {tab};
    });
    EXPECT_EQ(page.model(), second) << "the same source keeps the page as it is";
}
