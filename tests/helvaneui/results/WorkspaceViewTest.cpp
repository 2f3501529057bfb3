// The desktop workspace screen: the sidebar's search, selection and marks,
// the header's activity and counts, the frame the host chooses, the rule
// that follows the conversation's end (alone and on the view's real list),
// the copy button's confirmation on the stepped clock, and the screen drawn
// over a scripted conversation dark and light, live and still.

#include "ConversationScript.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/results/ReplyCopy.h"
#include "HelvaneUI/results/WorkspaceModel.h"
#include "HelvaneUI/results/WorkspaceRules.h"
#include "HelvaneUI/shell/ChatFollow.h"
#include "Platform/app/Pasteboard.h"
#include "Platform/clock/ManualClock.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Hand-made rows, snapshots and events are fed to the workspace's rule functions, its model and
// the QML view, and the tests check what each derives from them. Rule tests call plain functions.
// Fixture tests share one PresentationStore, filled through say() and answer() and handed to a
// WorkspaceModel, which is either the fixture's own or the one the offscreen view holds. The store
// numbers its ids from a counter, so a test that answers "r13" depends on how many turns were said
// before it. In the offscreen tests the event loop has to run between a change and its check,
// since the view updates through it.
ProjectRow project(const QString& id, const QString& name, const QString& summary = {}, int active = 0,
                   int needsYou = 0) {
    ProjectRow row;
    row.id = id;
    row.name = name;
    row.summary = summary;
    row.activeCount = active;
    row.needsYou = needsYou;
    return row;
}

// Places each agent in p1 under the same owner, so a test varies only the id and the state, and
// the state is what the header's activity is judged by.
AgentRow agent(const QString& id, TaskState state) {
    AgentRow row;
    row.id = id;
    row.projectId = u"p1"_s;
    row.title = u"Task "_s + id;
    row.owner = u"You"_s;
    row.state = state;
    return row;
}

// The four rows differ on purpose: p1 has both active work and something waiting, p2 only active
// work, p3 neither. "lab" stands in p2's name in capitals but in p4's summary in lower case, which
// shows whether a search reads summaries. No agents are listed, so the rows' active counts stand
// apart from the header's count of working agents.
WorkspaceSnapshot sidebarSnapshot() {
    WorkspaceSnapshot snapshot;
    snapshot.provenance = DataProvenance::fixture();
    snapshot.projects = {
        project(u"p1"_s, u"Tavro"_s, u"The prompter"_s, 3, 2), project(u"p2"_s, u"LAB notes"_s, u"Notes"_s, 3, 0),
        project(u"p3"_s, u"cabin"_s, u"The cabin"_s, 0, 0), project(u"p4"_s, u"Garden"_s, u"lab work"_s, 1, 0)};
    return snapshot;
}

// Keeps the order of the rows, so comparing the result also checks that filtering does not reorder
// them.
QStringList names(const QList<ProjectRow>& rows) {
    QStringList list;
    for (const ProjectRow& row : rows) {
        list << row.name;
    }
    return list;
}

// The id goes into the key as well, so two events made with different ids share neither and are
// counted as two. The time is fixed to keep the event independent of the clock.
AttentionEvent resultEvent(const QString& id) {
    return AttentionEvent{id,
                          u"p1"_s,
                          AttentionEvent::Category::result,
                          AttentionEvent::Severity::notable,
                          u"Done"_s,
                          false,
                          u"key-"_s + id,
                          QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)};
}

class Workspace : public ::testing::Test {
protected:
    void say(const QString& text) { conversationscript::say(store, text); }
    void answer(const QString& text, const QString& to) { conversationscript::answer(store, text, to); }

    // gtest builds a new fixture for each test, so the ids start again at r1. The store is
    // declared before the model because the model is given a pointer to it: members are destroyed
    // in reverse order, so the model goes first.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"r%1"_s.arg(++next); }};
    WorkspaceModel model;
};

// Gives the ids of the rows left after the search, in the order shown.
QStringList listed(WorkspaceModel& model) {
    return model.projects()->keys();
}

}  // namespace

TEST(WorkspaceRules, TheSearchMatchesNamesOnlyAsTyped) {
    const QList<ProjectRow> projects = sidebarSnapshot().projects;
    // The query is matched literally, without trimming: one space finds "LAB notes" because that
    // name contains a space. " cabin" finds nothing, although p3's summary "The cabin" does
    // contain it, so this case guards against both trimming and reading summaries.
    const struct {
        const char* name;
        QString query;
        QStringList listed;
    } cases[] = {
        {"empty", QString(), {u"Tavro"_s, u"LAB notes"_s, u"cabin"_s, u"Garden"_s}},
        {"one space", u" "_s, {u"LAB notes"_s}},
        {"capitals", u"CAB"_s, {u"cabin"_s}},
        {"lower case of capitals", u"lab"_s, {u"LAB notes"_s}},
        {"a summary-only match", u"work"_s, {}},
        {"a space around it", u" cabin"_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(workspacerules::filtered(projects, c.query)), c.listed) << c.name;
    }
}

TEST(WorkspaceRules, TheTrailingMarkAndTheSpokenLabel) {
    // A waiting item outranks active work: the row with 2 waiting and 3 active gets the needsYou
    // mark, not the active one.
    const struct {
        int needsYou;
        int active;
        workspacerules::Trailing mark;
    } cases[] = {{2, 3, workspacerules::Trailing::needsYou},
                 {0, 3, workspacerules::Trailing::active},
                 {0, 0, workspacerules::Trailing::none},
                 {1, 0, workspacerules::Trailing::needsYou}};
    for (const auto& c : cases) {
        // The cases list needsYou first, while project() takes the active count first, hence the
        // swapped order here.
        const ProjectRow row = project(u"p"_s, u"Tavro"_s, {}, c.active, c.needsYou);
        EXPECT_EQ(workspacerules::trailingOf(row), c.mark) << c.needsYou << " " << c.active;
        // The spoken label carries the active count even when it is zero and leaves out what
        // waits: the case {1, 0} reads "Tavro, 0 active".
        EXPECT_EQ(workspacerules::accessibleLabel(row), u"Tavro, %1 active"_s.arg(c.active));
    }
}

TEST(WorkspaceRules, TheActivityOfTheHeadersMark) {
    WorkspaceSnapshot quiet;
    WorkspaceSnapshot working;
    working.agents = {agent(u"a1"_s, TaskState::running)};
    // A copy of the working snapshot, so it still holds the running agent when the waiting one is
    // added. That makes the later check prove that attention wins over working.
    WorkspaceSnapshot waiting = working;
    waiting.agents << agent(u"a2"_s, TaskState::waitingForApproval);
    // The second argument alone is enough for attention, with or without a snapshot. With a count
    // of zero, a missing snapshot reads as idle, just like an empty one.
    EXPECT_EQ(workspacerules::activity(quiet, 1), AssistantActivity::attention);
    EXPECT_EQ(workspacerules::activity(working, 0), AssistantActivity::working);
    EXPECT_EQ(workspacerules::activity(waiting, 0), AssistantActivity::attention);
    EXPECT_EQ(workspacerules::activity(quiet, 0), AssistantActivity::idle);
    EXPECT_EQ(workspacerules::activity(std::nullopt, 0), AssistantActivity::idle);
    EXPECT_EQ(workspacerules::activity(std::nullopt, 2), AssistantActivity::attention);
}

TEST_F(Workspace, TheSidebarListsSearchesAndCountsTheProjects) {
    model.setStore(&store);
    model.setState(WorkspaceModel::Snapshot::loaded(sidebarSnapshot()));
    EXPECT_EQ(listed(model), (QStringList{u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}));
    model.setQuery(u"CAB"_s);
    EXPECT_EQ(listed(model), QStringList{u"p3"_s});
    // The count is the whole list's.
    EXPECT_EQ(model.projectCount(), u"4"_s);
    model.setQuery(u"nothing like it"_s);
    EXPECT_TRUE(model.noMatches());

    // With the query cleared, an empty project list also reports no matches, so noMatches()
    // depends on the rows left and not on whether something was typed.
    model.setQuery(QString());
    model.setState(WorkspaceModel::Snapshot::loaded(WorkspaceSnapshot()));
    EXPECT_TRUE(model.noMatches());
    EXPECT_EQ(model.projectCount(), u"0"_s);

    // An error drops the snapshot loaded before, so the count falls back to "0" instead of keeping
    // an old number, while the composer still has a choice to show.
    model.setState(WorkspaceModel::Snapshot::error(u"The server is down."_s, true));
    EXPECT_FALSE(model.hasSnapshot());
    EXPECT_EQ(model.projectCount(), u"0"_s);
    EXPECT_EQ(model.viewState().value(u"case"_s).toString(), u"error"_s);
    EXPECT_TRUE(model.composer()->choice() != nullptr);
}

TEST_F(Workspace, TheSelectedRowFollowsTheStoresScopeById) {
    model.setStore(&store);
    model.setState(WorkspaceModel::Snapshot::loaded(sidebarSnapshot()));
    // Collects the id of each marked row instead of stopping at the first, so the comparisons also
    // fail if an old row stays marked beside the new one.
    const auto selected = [&] {
        QStringList ids;
        for (const KeyedEntries::Entry& entry : model.projects()->entries()) {
            if (entry.fields.value(u"selected"_s).toBool()) {
                ids << entry.key;
            }
        }
        return ids;
    };
    EXPECT_TRUE(selected().isEmpty());
    // A scope carrying an older name of the project still selects its row.
    store.select(ProjectScope::project(u"p2"_s, u"Lab notebook"_s));
    EXPECT_EQ(selected(), QStringList{u"p2"_s});
    model.select(u"p3"_s);
    // The model is given only an id and fills in the scope's name from the snapshot's row.
    EXPECT_EQ(store.selectedScope(), ProjectScope::project(u"p3"_s, u"cabin"_s));
    EXPECT_EQ(selected(), QStringList{u"p3"_s});
    // A click on the selected row selects it again.
    model.select(u"p3"_s);
    EXPECT_EQ(store.selectedScope(), ProjectScope::project(u"p3"_s, u"cabin"_s));
    store.select(ProjectScope::autoScope());
    EXPECT_TRUE(selected().isEmpty());

    // Since the automatic scope was chosen just above, no row is selected here. These field maps
    // are copies, so the checks after a later select() read entries() again.
    const QVariantMap tavro = model.projects()->entries().first().fields;
    EXPECT_EQ(tavro.value(u"trailing"_s).toString(), u"needsYou"_s);
    EXPECT_EQ(tavro.value(u"accessibleLabel"_s).toString(), u"Tavro, 3 active"_s);
    const QVariantMap lab = model.projects()->entries().at(1).fields;
    EXPECT_EQ(lab.value(u"trailing"_s).toString(), u"active"_s);
    EXPECT_EQ(lab.value(u"activeCount"_s).toString(), u"3"_s);
    // The row has an active dot but is not selected, so the dot stays still.
    EXPECT_FALSE(lab.value(u"pulses"_s).toBool());
    // Only the selected row's dot pulses, and only a row that shows one.
    model.select(u"p2"_s);
    EXPECT_TRUE(model.projects()->entries().at(1).fields.value(u"pulses"_s).toBool());
    model.select(u"p3"_s);
    EXPECT_FALSE(model.projects()->entries().at(2).fields.value(u"pulses"_s).toBool());
    EXPECT_EQ(model.projects()->entries().at(2).fields.value(u"trailing"_s).toString(), u"none"_s);
}

TEST_F(Workspace, TheHeaderAddsTheAttentionCentersCounts) {
    model.setStore(&store);
    EXPECT_EQ(model.activity(), u"idle"_s);
    WorkspaceSnapshot snapshot = sidebarSnapshot();
    snapshot.agents = {agent(u"a1"_s, TaskState::running), agent(u"a2"_s, TaskState::running)};
    snapshot.ready = {ReadyItem{u"i1"_s, u"Report"_s, {}, {}, false}};
    model.setState(WorkspaceModel::Snapshot::loaded(snapshot));
    EXPECT_EQ(model.activity(), u"working"_s);
    EXPECT_EQ(model.working(), 2);
    EXPECT_EQ(model.ready(), 1);
    // Ready adds two sources: one item from the snapshot and two result events from the attention
    // center make 3. Results do not raise the needsYou count.
    store.attention()->receive(resultEvent(u"e1"_s), PresentationPolicy(), ForegroundContext::normal);
    store.attention()->receive(resultEvent(u"e2"_s), PresentationPolicy(), ForegroundContext::normal);
    EXPECT_EQ(model.ready(), 3);
    EXPECT_EQ(model.needsYou(), 0);
    // One waiting item changes the activity to attention although two agents are still running.
    store.attention()->settleNeedsYou(1);
    EXPECT_EQ(model.needsYou(), 1);
    EXPECT_EQ(model.activity(), u"attention"_s);
}

TEST_F(Workspace, TheHostChoosesTheSidebarAndClose) {
    int closes = 0;
    EXPECT_TRUE(model.sidebarVisible());
    EXPECT_FALSE(model.showsClose());
    // Closing before a handler is set must do nothing. The final count of 1 shows that this call
    // was not kept for later.
    model.close();
    model.setOnClose([&] { ++closes; });
    EXPECT_TRUE(model.showsClose());
    model.close();
    EXPECT_EQ(closes, 1);
    model.setSidebarVisible(false);
    EXPECT_FALSE(model.sidebarVisible());
}

TEST_F(Workspace, TheComposerIsTheWorkspacesFieldOverTheSnapshotsProjects) {
    model.setStore(&store);
    model.setState(WorkspaceModel::Snapshot::loaded(sidebarSnapshot()));
    EXPECT_EQ(model.composer()->style(), ComposerModel::Style::field);
    EXPECT_TRUE(model.composer()->showScope());
    EXPECT_FALSE(model.composer()->blocked());
    // Typing makes the workspace the store's active surface; no turn has to be sent for that.
    model.composer()->edit(u"Status of Tavro?"_s);
    EXPECT_EQ(store.activeSurface(), Surface::workspace);
}

TEST_F(Workspace, TurnsAreKeyedAndAStreamingReplyChangesOneRow) {
    say(u"First"_s);
    answer(u"One"_s, u"r1"_s);
    // The store is attached after two turns exist, so the model has to take over what is already
    // there and not only what arrives later.
    model.setStore(&store);
    EXPECT_FALSE(model.showsHint());
    ASSERT_EQ(model.messages()->keys().size(), 2);
    int changed = 0;
    int inserted = 0;
    QObject::connect(model.messages(), &QAbstractItemModel::dataChanged, [&] { ++changed; });
    QObject::connect(model.messages(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    say(u"Second"_s);
    // A new turn must leave the rows before it untouched: one insertion and no dataChanged.
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(changed, 0);
    // The first piece of a streaming reply inserts its row, the second inserted in this test. The
    // next piece carries the same id and so updates that row in place, which is the single change
    // counted.
    store.setStreaming(u"r2"_s, u"Tw"_s, ProjectScope());
    store.setStreaming(u"r2"_s, u"Two"_s, ProjectScope());
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(changed, 1);
    // Hidden nudges are not drawn.
    say(ConversationMessage::helloPrefix + u" hello"_s);
    // The four rows are "First", "One", "Second" and the streaming reply; the nudge adds none.
    EXPECT_EQ(model.messages()->rowCount(), 4);
}

TEST(ChatFollow, TheEndIsWithin48Points) {
    // The distance is content minus height minus offset: 1000 - 500 - 452 = 48 still counts as the
    // end, 451 leaves 49 and does not. Content shorter than the window gives a negative distance
    // and is at the end.
    EXPECT_TRUE(ChatFollow::isAtEnd(452, 500, 1000));
    EXPECT_FALSE(ChatFollow::isAtEnd(451, 500, 1000));
    EXPECT_TRUE(ChatFollow::isAtEnd(0, 500, 300));
    ChatFollow follow(3);
    EXPECT_TRUE(follow.atEnd());
    // observe() tells whether the answer changed, not what it is. Offset 500 keeps the end, so it
    // returns false; offset 400 leaves 100 points, so it returns true and atEnd() turns false.
    EXPECT_FALSE(follow.observe(500, 500, 1000));
    EXPECT_TRUE(follow.observe(400, 500, 1000));
    EXPECT_FALSE(follow.atEnd());
}

TEST(ChatFollow, ANewTurnBringsTheEndOnlyAtTheEndOrForTheUsersOwn) {
    const auto message = [](ConversationMessage::Author author, const QString& text) {
        return ConversationMessage::make(u"x"_s, author, text, ProjectScope(), MessageDelivery::accepted, QDateTime());
    };
    const ConversationMessage own = message(ConversationMessage::Author::user, u"Go"_s);
    const ConversationMessage reply = message(ConversationMessage::Author::assistant, u"Done"_s);
    // Carries the user as author, but its text begins with the platform's mark, so it must not
    // count as the user's own turn.
    const ConversationMessage note = message(ConversationMessage::Author::user, u"[Helvane · resume] Done"_s);
    ChatFollow follow(4);
    // The same count, as at the first appearance, follows nothing.
    EXPECT_FALSE(follow.followsAfter(4, reply));
    EXPECT_TRUE(follow.followsAfter(5, reply));
    // Scrolls to the top, 500 points from the end. From here the author decides: the reply and the
    // note are not followed, the user's own turn is.
    follow.observe(0, 500, 1000);
    EXPECT_FALSE(follow.followsAfter(6, reply));
    EXPECT_FALSE(follow.followsAfter(7, note));
    EXPECT_TRUE(follow.followsAfter(8, own));
    // An emptied conversation has no last message and nothing to follow.
    EXPECT_FALSE(follow.followsAfter(0, std::nullopt));
}

TEST(ReplyCopy, CopiesThePlainReplyAndSaysSoFor1400msOfTheClock) {
    platform::ManualClock clock;
    // The manual clock is in place before the ReplyCopy is made and removed after the inner block
    // has destroyed it. Keep to EXPECT in between: a failing ASSERT would return at once and leave
    // the shared clock pointing at a destroyed local.
    platform::Clock::setShared(&clock);
    {
        ReplyCopy copy;
        int changes = 0;
        QObject::connect(&copy, &ReplyCopy::copiedChanged, [&] { ++changes; });
        copy.copy(u"**Plan** as written"_s);
        EXPECT_EQ(platform::Pasteboard::text(), std::optional<QString>(u"**Plan** as written"_s));
        EXPECT_TRUE(copy.copied());
        // 1399 ms stays inside the confirmation and one more millisecond reaches 1400 and ends it.
        // The two changes are the switch on and the switch off.
        clock.advance(std::chrono::milliseconds(1399));
        EXPECT_TRUE(copy.copied());
        clock.advance(std::chrono::milliseconds(1));
        EXPECT_FALSE(copy.copied());
        EXPECT_EQ(changes, 2);
        // A second press during the confirmation starts the 1.4 s afresh.
        copy.copy(u"again"_s);
        // The presses lie 1000 ms apart. At 2000 ms the first confirmation would have ended at
        // 1400, but the second runs until 2400, so the button still reads as copied and turns back
        // 400 ms later.
        clock.advance(std::chrono::milliseconds(1000));
        copy.copy(u"again"_s);
        clock.advance(std::chrono::milliseconds(1000));
        EXPECT_TRUE(copy.copied());
        clock.advance(std::chrono::milliseconds(400));
        EXPECT_FALSE(copy.copied());
        // Forgotten during the confirmation (the button shows another
        // reply), it reads as not copied at once and says nothing more.
        copy.copy(u"the first reply"_s);
        changes = 0;
        copy.forget();
        EXPECT_FALSE(copy.copied());
        // Passes the time at which the dropped confirmation would have ended. The count stays at
        // 1, from forget() itself, and a second forget() with nothing to drop adds no signal.
        clock.advance(std::chrono::milliseconds(1400));
        EXPECT_FALSE(copy.copied());
        EXPECT_EQ(changes, 1);
        copy.forget();
        EXPECT_EQ(changes, 1);
    }
    platform::Clock::setShared(nullptr);
}

namespace {

const QByteArray workspaceScene = R"(WorkspaceView { objectName: "workspace"; anchors.fill: parent })";

// Finds the item by its object name and then reads its property of the same name, so the result is
// the view's own model and not the fixture's. Gives null if either is missing, which callers must
// check before use.
WorkspaceModel* modelIn(OffscreenWindow& scene) {
    auto* view = qobject_cast<QQuickItem*>(scene.find("workspace"));
    return view ? qobject_cast<WorkspaceModel*>(view->property("workspace").value<QObject*>()) : nullptr;
}

}  // namespace

TEST_F(Workspace, TheConversationFollowsItsEndOnTheViewsList) {
    // Each question takes the next id from the store, so question i is answered as "r" plus i, and
    // the 24 turns use up r1 to r12.
    for (int i = 1; i <= 12; ++i) {
        say(u"Question %1 about the plan, with enough words to take a line or two of the list."_s.arg(i));
        answer(u"Answer %1.\n\nIt runs over two paragraphs so that the list is taller than its window."_s.arg(i),
               u"r%1"_s.arg(i));
    }
    OffscreenWindow scene(workspaceScene, 900, 600, {});
    WorkspaceModel* workspace = modelIn(scene);
    ASSERT_TRUE(workspace);
    workspace->setState(WorkspaceModel::Snapshot::loaded(sidebarSnapshot()));
    workspace->setStore(&store);
    testsupport::drainEvents();
    auto* list = qobject_cast<QQuickItem*>(scene.find("conversation"));
    ASSERT_TRUE(list);
    // The last turn's bottom lies at the list's bottom edge.
    const auto atBottom = [&] {
        testsupport::drainEvents();
        QQuickItem* last = nullptr;
        const int count = list->property("count").toInt();
        // A ListView gives null for a row it has not created, so a last turn far out of view reads
        // as not at the bottom instead of being measured.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, count - 1));
        const double bottom = list->property("contentY").toDouble() + list->height();
        return last && std::abs(last->y() + last->height() - bottom) < 1 && workspace->chatAtEnd();
    };
    // Opened with turns, the list shows its top.
    EXPECT_TRUE(list->property("atYBeginning").toBool());
    EXPECT_FALSE(workspace->chatAtEnd());
    // The user's own turn brings the end into view.
    say(u"And now?"_s);
    ASSERT_TRUE(testsupport::runUntil(atBottom));
    EXPECT_TRUE(workspace->chatAtEnd());
    // Scrolled up by 100 points, a reply leaves the place alone.
    list->setProperty("contentY", list->property("contentY").toDouble() - 100);
    testsupport::drainEvents();
    EXPECT_FALSE(workspace->chatAtEnd());
    const double kept = list->property("contentY").toDouble();
    // r13 is the user's "And now?". The note said further down takes r14, which the last reply
    // answers.
    answer(u"Later, a reply."_s, u"r13"_s);
    testsupport::drainEvents();
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), kept);
    // A note from the platform does not bring the end either.
    say(u"[Helvane · resume] Build passed"_s);
    testsupport::drainEvents();
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), kept);
    // Back at the end, a reply keeps the end in view.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    testsupport::drainEvents();
    EXPECT_TRUE(workspace->chatAtEnd());
    answer(u"One more reply, long enough to need its own room at the end of the list."_s, u"r14"_s);
    ASSERT_TRUE(testsupport::runUntil(atBottom));
}

namespace {

struct Look {
    // Used both as the gtest parameter name and in the picture's file name, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// Inherits the Workspace fixture to get its store and script helpers, and runs once for each Look.
class WorkspaceRender : public Workspace, public ::testing::WithParamInterface<Look> {};

}  // namespace

TEST_P(WorkspaceRender, DrawsAScriptedConversationWithoutAWarning) {
    OffscreenWindow scene(workspaceScene, 1000, 700, {true, GetParam().scheme, GetParam().isStatic, false});
    WorkspaceModel* workspace = modelIn(scene);
    ASSERT_TRUE(workspace);
    // An empty handler is enough to make the close button appear, which is checked further down.
    workspace->setOnClose([] {});
    workspace->setStore(&store);
    workspace->setState(WorkspaceModel::Snapshot::loaded(Fixtures::snapshot(6, 2, std::nullopt)));
    testsupport::drainEvents();
    // The hint stands in for the conversation as long as the store has no turns, so this check
    // must come before the first say().
    EXPECT_TRUE(scene.find("conversationHint"));
    store.select(ProjectScope::project(u"brackwell"_s, u"Brackwell"_s));
    say(u"What changed in Brackwell since Friday?\n\U0001F4CE /tmp/notes.txt"_s);
    PresentationStore::Reply reply;
    reply.text =
        u"## Since Friday\nTwo pull requests landed.\n\n- The booking fix\n- The new export\n\n```\nmake test\n```"_s;
    reply.replyTo = u"r1"_s;
    reply.messageId = u"m1"_s;
    reply.adapter = u"claude"_s;
    reply.providerSession = u"a1b2"_s;
    reply.steps = {u"Read the log"_s, u"Compared the branches"_s, u"Wrote the summary"_s};
    reply.fileRefs = {u"/tmp/summary.md"_s};
    store.appendAssistant(reply);
    say(u"[Helvane · resume] Pick up the work\nTests green"_s);
    say(u"Thanks"_s);
    // "Thanks" is r3 because the note before it took r2. Marking it as working puts a turn in
    // progress into the picture.
    store.reconcile(u"r3"_s, u"m3"_s, std::nullopt, MessageDelivery::working);
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The renderer is part of the file name, so pictures drawn with OpenGL and in software do not
    // overwrite each other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s, u"workspace-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The bubbles are the question, its reply, the resume note and "Thanks": unlike a hidden
    // nudge, a resume note is drawn.
    EXPECT_EQ(drawnItemsNamed(scene.window()->contentItem(), u"messageBubble"_s).size(), 4);
    EXPECT_TRUE(qobject_cast<QQuickItem*>(scene.find("workspaceClose"))->isVisible());
    EXPECT_TRUE(qobject_cast<QQuickItem*>(scene.find("workspaceProvenance"))->isVisible());
    // Without a snapshot the header says what the AI is and the sidebar its state.
    workspace->setState(WorkspaceModel::Snapshot::loading());
    // Hiding the sidebar must take its divider along, or a line would remain at the edge of the
    // conversation.
    workspace->setSidebarVisible(false);
    testsupport::drainEvents();
    EXPECT_TRUE(qobject_cast<QQuickItem*>(scene.find("workspaceOneAssistant"))->isVisible());
    EXPECT_FALSE(qobject_cast<QQuickItem*>(scene.find("workspaceSidebar"))->isVisible());
    EXPECT_FALSE(qobject_cast<QQuickItem*>(scene.find("sidebarDivider"))->isVisible());
    EXPECT_FALSE(scene.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Looks, WorkspaceRender,
                         ::testing::Values(Look{"darkLive", Scheme::dark, false},
                                           Look{"darkStatic", Scheme::dark, true},
                                           Look{"lightLive", Scheme::light, false},
                                           Look{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
