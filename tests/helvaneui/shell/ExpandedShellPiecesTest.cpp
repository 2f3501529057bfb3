// The expanded shell's pieces over real models: the deck of live work
// without the goal rows while the goal shows beside a known notch, folded
// under a fresh canvas, opening a result as the shell's open result before
// the Results page; the composer's projects and whether it may send, with
// its sends, focus and ways out reported to the host; the request cards
// answering with their request's id; and the body of each page.

#include "HelvaneUI/activity/ShellHomeDeck.h"
#include "HelvaneUI/bubbles/ShellRequestCards.h"
#include "HelvaneUI/conversation/ShellConversation.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/projects/ShellProjectsPage.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/ExpandedShellRules.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"
#include "HelvaneUI/widgets/ShellWidgetsPage.h"

#include "Platform/clock/ManualClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace expandedshellrules;

namespace {

NowItem liveItem(const QString& id, NowItem::State state) {
    NowItem item;
    item.id = id;
    item.title = u"Item "_s + id;
    item.state = state;
    item.since = QDateTime::currentDateTimeUtc().addSecs(-60);
    return item;
}

QStringList rowIds(LiveDeckModel& deck) {
    QStringList ids;
    for (const QVariant& row : deck.rows()) {
        ids << row.toMap().value(u"id"_s).toString();
    }
    return ids;
}

QString deckKey(LiveDeckModel& deck, const QString& id) {
    for (const QVariant& row : deck.rows()) {
        if (row.toMap().value(u"id"_s).toString() == id) {
            return row.toMap().value(u"key"_s).toString();
        }
    }
    return {};
}

class ExpandedPieces : public ::testing::Test {
protected:
    ExpandedPieces() {
        model.setStore(&store);
        model.setShellState(&state);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        base.openRoute = [this](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
        base.stopNow = [this](const QString& id) { calls << u"stop "_s + id; };
        base.submit = [this] { calls << u"submit"_s; };
        base.composerFocusChanged = [this](bool focused) { calls << u"focus %1"_s.arg(focused); };
        base.signInAction = [this](const QString& id) { calls << u"sign in "_s + id; };
        base.signInCancel = [this](const QString& id) { calls << u"sign in cancel "_s + id; };
        base.answerKeyShare = [this](const QString& id, const std::optional<QString>& key) {
            calls << u"key %1 %2"_s.arg(id, key.value_or(u"none"_s));
        };
        base.submitSecret = [this](const QString& id, const QString& value) {
            calls << u"secret %1 %2"_s.arg(id).arg(value.size());
        };
        base.cancelSecret = [this](const QString& id) { calls << u"secret cancel "_s + id; };
    }
    ~ExpandedPieces() override { ShellMetrics::setNotch(std::nullopt); }

    void give(const std::function<void(ShellActions&)>& change) {
        ShellActions actions = base;
        change(actions);
        model.setActions(actions);
    }

    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
    ShellActions base;
    QStringList calls;
};

}  // namespace

TEST(ExpandedShellRules, GoalRowsLeaveTheDeckOnlyBesideAKnownNotch) {
    ShellActions actions;
    actions.showGoalChip = false;
    EXPECT_FALSE(goalsShownElsewhere(actions, 32));
    actions.ticker = {u"Booking"_s};
    EXPECT_FALSE(goalsShownElsewhere(actions, std::nullopt)) << "no known notch";
    EXPECT_TRUE(goalsShownElsewhere(actions, 32));
    EXPECT_FALSE(keepsDeckRow(u"goal-launch"_s, true));
    EXPECT_TRUE(keepsDeckRow(u"agent-goal-launch"_s, true)) << "only a row that begins so";
    EXPECT_TRUE(keepsDeckRow(u"goal-launch"_s, false));
}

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

TEST(ExpandedShellRules, APageOnlyTheHostFillsShowsItsNoticeWithoutTheHostsView) {
    ShellActions actions;
    EXPECT_EQ(page(ShellRoute::files, actions).kind, Page::Kind::notice);
    EXPECT_EQ(page(ShellRoute::files, actions).notice->detail, u"Choose a folder to browse files on this computer."_s);
    EXPECT_EQ(page(ShellRoute::calendar, actions).notice->detail,
              u"Calendar is available in the installed desktop app."_s);
    EXPECT_EQ(page(ShellRoute::browser, actions).notice->title, u"Browser"_s);
    EXPECT_EQ(page(ShellRoute::history, actions).notice->detail,
              u"Past conversations are read on the computer where your AI runs."_s);
    EXPECT_EQ(page(ShellRoute::connections, actions).kind, Page::Kind::empty);
    EXPECT_EQ(page(ShellRoute::home, actions).kind, Page::Kind::home);
    actions.files = ShellActions::HostView{};
    actions.connections = ShellActions::HostView{};
    EXPECT_EQ(page(ShellRoute::files, actions).kind, Page::Kind::hostView);
    EXPECT_EQ(page(ShellRoute::connections, actions).kind, Page::Kind::hostView);
}

TEST_F(ExpandedPieces, TheDeckLeavesOutGoalRowsBesideTheNotchAndOpensAResultFirstInTheShell) {
    base.now = {liveItem(u"goal-launch"_s, NowItem::State::working()),
                liveItem(u"agent-1"_s, NowItem::State::working())};
    give([](ShellActions&) {});
    ShellHomeDeck deck;
    deck.setShell(&model);
    EXPECT_EQ(rowIds(*deck.deck()), (QStringList{u"goal-launch"_s, u"agent-1"_s})) << "no notch: the goal stays";

    ShellMetrics::setNotch(QSizeF(190, 32));
    give([](ShellActions&) {});
    give([](ShellActions& a) { a.ticker = {u"Booking"_s}; });
    EXPECT_EQ(rowIds(*deck.deck()), QStringList{u"agent-1"_s});

    // A result back from work opens as the shell's open result first.
    LiveResult back;
    back.id = u"live-venues"_s;
    back.title = u"Venue shortlist"_s;
    back.createdAt = QDateTime::currentDateTimeUtc().addSecs(-30);
    ShellData data;
    data.liveResults = {back};
    model.setData(data);
    ASSERT_TRUE(rowIds(*deck.deck()).contains(u"live-venues"_s));
    QString openedFirst;
    base.openRoute = [&](ShellRoute route) {
        openedFirst = state.openResult().value_or(QString());
        calls << u"route "_s + shellroute::rawValue(route);
    };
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
    data.provenance = DataProvenance::localRunner();
    model.setData(data);
    give([](ShellActions&) {});
    ShellConversation link;
    link.setShell(&model);
    ComposerModel* composer = link.composer();
    EXPECT_TRUE(composer->isShell());
    EXPECT_TRUE(composer->blocked()) << "not connected, not sample data";
    give([](ShellActions& a) {
        a.runnerAvailable = true;
        a.composerFocused = true;
    });
    EXPECT_FALSE(composer->blocked());
    EXPECT_TRUE(composer->focusRequested());

    composer->edit(u"Book the loft"_s);
    composer->send();
    composer->reportFocus(true);
    EXPECT_EQ(calls, (QStringList{u"submit"_s, u"focus 1"_s}));
    EXPECT_EQ(store.messages().constLast().text, u"Book the loft"_s);
}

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
    cards.keyShare()->decline();
    ASSERT_TRUE(cards.secret());
    cards.secret()->cancel();
    EXPECT_EQ(calls, (QStringList{u"sign in s1"_s, u"sign in cancel s1"_s, u"key k1 none"_s, u"secret cancel x1"_s}));

    give([](ShellActions&) {});
    EXPECT_EQ(cards.secret(), nullptr) << "the secret's card goes with its request";
}

TEST_F(ExpandedPieces, TheProjectsPageKeepsBlocksUnderTheOpenProjectOnly) {
    ShellData data;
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
    route.projectPage()->toggleBlock(projectblock::rawValue(block));
    EXPECT_TRUE(state.projectBlocks().isEmpty()) << "no project open: nothing written";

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
    route.setSelectedValue(u"t1"_s);
    EXPECT_EQ(state.selectedTab(), std::optional<QString>(u"t1"_s));
    state.setSelectedTab(std::nullopt);
    EXPECT_EQ(route.selected(), std::nullopt);

    const qsizetype turns = store.messages().size();
    route.askForTab();
    EXPECT_FALSE(store.draft().isEmpty());
    EXPECT_EQ(store.messages().size(), turns) << "nothing is sent";
}
