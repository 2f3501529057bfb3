// What the notch's mode surfaces show, worked out by their model over the
// real conversation store moved through its own operations, the sample
// workspace and the sample results: the counts and the mark, the compact
// strip and its spoken label, the top line, the glow, the subtitles, the
// live rows, the last turns, the arrived result, the result rows, the plan,
// the media controls, and every control reaching its callback.

#include "helvaneui/results/ConversationScript.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/shell/NotchContentModel.h"
#include "HelvaneUI/shell/NotchContentRules.h"
#include "HelvaneUI/shell/NotchLooks.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only id, category and summary vary; project, severity and time are the same for every event. The
// "key-" field is built from the id, so two events differ in it only if their ids differ: id "a0"
// gives "key-a0".
AttentionEvent attentionEvent(const QString& id, AttentionEvent::Category category,
                              const QString& summary = u"Done"_s) {
    return AttentionEvent{id,      u"p1"_s, category,       AttentionEvent::Severity::notable,
                          summary, false,   u"key-"_s + id, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)};
}

// The sample workspace with nothing at work, ready or waiting.
WorkspaceSnapshot quietWorkspace() {
    // Only agents and ready results are emptied. The fixture's other parts stay as built, the
    // projects and the connection text among them, so this is a quiet workspace rather than an
    // empty one.
    WorkspaceSnapshot snapshot = Fixtures::snapshot(3, 2, std::nullopt);
    snapshot.agents.clear();
    snapshot.ready.clear();
    return snapshot;
}

// Starts from the first fixture agent and overwrites the four fields the notch tests read, so
// agents made here are otherwise alike. Title and last event both carry the id: id "r" gives "Task
// r" and "Step r", which lets an expected text show which agent was picked.
AgentRow agentIn(TaskState state, const QString& id) {
    AgentRow agent = Fixtures::agents(1, Fixtures::leadProjects(), Fixtures::members(2)).first();
    agent.id = id;
    agent.title = u"Task "_s + id;
    agent.state = state;
    agent.lastEvent = u"Step "_s + id;
    return agent;
}

// The receipt is left at its default, so a record counts as never read until a test marks it. Both
// timestamps are the same for every record, so time can't order several of them, and tests that
// list more than one look the rows up by id.
ResultRecord readyRecord(const QString& id, qint64 revision, std::optional<QString> project, const QString& kind) {
    return ResultRecord(id, revision, std::move(project), std::nullopt, kind, ResultState::ready,
                        ResultVerification::verified, ResultAvailability(), std::nullopt, u"2024-05-01T08:00:00Z"_s,
                        u"2024-05-01T08:00:00Z"_s, ResultReceipt{});
}

// Gives each test a fresh store and a model already wired to it, with every host callback writing
// one word into calls. Tests change the inputs, then read the model's look map or compare the
// whole of calls, which also catches a callback that ran too often or out of order.
class NotchContent : public ::testing::Test {
protected:
    NotchContent() {
        model.setStore(&store);
        model.setSnapshot(quietWorkspace());
        // The callbacks are passed by position, and several share one signature, so swapping two
        // would still compile. The distinct word each one records is what ties a model method to
        // the right slot.
        model.setActions(NotchActions([this] { calls << u"workspace"_s; }, [this] { calls << u"collapse"_s; },
                                      [this] { calls << u"expand"_s; }, [this] { calls << u"focus"_s; },
                                      [this](const QString& id, qint64 revision) {
                                          // The id and revision are written out as well, so a test
                                          // can tell that the plan on show was approved and not
                                          // merely that some approval arrived.
                                          calls << u"approve %1 %2"_s.arg(id).arg(revision);
                                      },
                                      [this] { calls << u"review"_s; }, [this] { calls << u"result"_s; },
                                      [this] { calls << u"secure"_s; },
                                      [this](const QString& command) { calls << command; })
                             .withResults([this](const ResultRef& ref) { calls << u"open "_s + ref.resultId; },
                                          [this] { calls << u"ready"_s; }));
    }

    // A key the map lacks gives an invalid QVariant, which reads as an empty string, zero or
    // false. An expectation of one of those values therefore holds for a misspelt key too; check
    // the spelling when adding one.
    QVariant look(const char* name) const { return model.look().value(QString::fromLatin1(name)); }
    QString text(const char* name) const { return look(name).toString(); }

    // The counter runs on between calls, so needYou(1) called twice sends a0 and then a1 and
    // leaves two items waiting, instead of sending a0 again.
    void needYou(int count) {
        for (int index = 0; index < count; ++index) {
            store.attention()->receive(attentionEvent(u"a%1"_s.arg(waiting++), AttentionEvent::Category::approval),
                                       store.policy(), ForegroundContext::normal);
        }
    }

    // Replaces the whole snapshot, so agents from an earlier call are gone and an empty list
    // brings back the quiet workspace. The store's messages, policy and attention items are
    // untouched.
    void showAgents(const QList<AgentRow>& agents) {
        WorkspaceSnapshot snapshot = quietWorkspace();
        snapshot.agents = agents;
        model.setSnapshot(snapshot);
    }

    // Declared before the model, so it is destroyed after it; the model is given a pointer to this
    // store. The generator raises its counter before use, so the ids run c1, c2, c3, which is why
    // scripted answers can name "c1" and "c2".
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    NotchContentModel model;
    QStringList calls;
    // Number for the next attention event's id. It is never lowered, not even once items are
    // reviewed, so ids stay unique within a test.
    int waiting = 0;
};

}  // namespace

// Zero counts are spelled out, while the needs-you part is left off entirely when nobody waits.
// The spoken label wraps the same counts text between "Helvane: " and ". Expand".
TEST_F(NotchContent, NothingAtWorkReadsZeroWorkingAndZeroReady) {
    model.setMode(NotchMode::compact);
    EXPECT_EQ(text("compactText"), u"0 working · 0 ready");
    EXPECT_FALSE(look("compactNeedsYou").toBool());
    EXPECT_EQ(text("compactAccessible"), u"Helvane: 0 working · 0 ready. Expand");
    EXPECT_EQ(text("countsText"), u"0 working · 0 ready");
    EXPECT_EQ(text("activity"), u"idle");
    EXPECT_FALSE(look("hasTopLine").toBool());
    EXPECT_EQ(text("readyLine"), u"0 ready") << "the legacy arrival's count";
}

// The compact strip drops the working and ready counts as soon as something waits, whereas the
// counts text keeps them and appends the waiting part.
TEST_F(NotchContent, OneWaitingNeedsYouTwoNeedYou) {
    needYou(1);
    EXPECT_TRUE(look("compactNeedsYou").toBool());
    EXPECT_EQ(text("compactText"), u"1 needs you");
    EXPECT_EQ(text("countsText"), u"0 working · 0 ready · 1 needs you");
    EXPECT_EQ(text("activity"), u"attention");
    needYou(1);
    EXPECT_EQ(text("compactText"), u"2 need you");
    // The counts text has one fixed form, "needs you", whatever the number, while the compact
    // strip changes its verb: 2 gives "2 needs you" here and "2 need you" there. The spoken label
    // is built on the counts text, so it follows the fixed form.
    EXPECT_EQ(text("countsText"), u"0 working · 0 ready · 2 needs you");
    EXPECT_EQ(text("compactAccessible"), u"Helvane: 0 working · 0 ready · 2 needs you. Expand");

    // The workspace's own waiting items count as well.
    store.attention()->markAllReviewed();
    const WorkspaceSnapshot sample = Fixtures::snapshot(3, 2, std::nullopt);
    // The two attention events have just been reviewed, so whatever needsYou reports now comes
    // from the snapshot alone and can be compared directly with the snapshot's own counters.
    model.setSnapshot(sample);
    const ProjectProjection::Counters counters = sample.counters();
    EXPECT_EQ(look("needsYou").toLongLong(), counters.needsYou);
    EXPECT_EQ(look("working").toLongLong(), counters.working);
    EXPECT_EQ(look("ready").toLongLong(), counters.ready);
}

TEST_F(NotchContent, WorkingMarksAndTheQuietPolicyStillsOnlyTheCompactMark) {
    // Running, dispatched and validating each count as working, hence 3 from three agents in three
    // different states.
    showAgents({agentIn(TaskState::running, u"1"_s), agentIn(TaskState::dispatched, u"2"_s),
                agentIn(TaskState::validating, u"3"_s)});
    EXPECT_EQ(look("working").toInt(), 3);
    EXPECT_EQ(text("activity"), u"working");
    EXPECT_EQ(text("compactActivity"), u"working");
    PresentationPolicy quiet = store.policy();
    quiet.quiet = true;
    // The spy is created after the agents are set, so the single signal it sees belongs to the
    // policy change.
    QSignalSpy changes(&model, &NotchContentModel::lookChanged);
    store.setPolicy(quiet);
    EXPECT_EQ(changes.size(), 1) << "the quiet policy redraws in place";
    EXPECT_EQ(text("compactActivity"), u"idle");
    EXPECT_EQ(text("activity"), u"working") << "the peek's mark ignores the quiet policy";
}

TEST_F(NotchContent, TheTopLinePrefersWaitingThenTheLastReplyThenWorkInProgress) {
    EXPECT_FALSE(look("hasTopLine").toBool()) << "no replies and no work: the peek shows its first row alone";
    // The queued agent comes first in the list yet is passed over: the line is made from the
    // running one, as its title and last event joined by a dot. The queued agent isn't counted as
    // working either, so the spoken text further down says "1 working".
    showAgents({agentIn(TaskState::queued, u"q"_s), agentIn(TaskState::running, u"r"_s)});
    EXPECT_EQ(text("topLine"), u"Task r · Step r");
    conversationscript::say(store, u"How is the build?"_s);
    conversationscript::answer(store, u"The build is green."_s, u"c1"_s);
    conversationscript::say(store, u"And the tests?"_s);
    EXPECT_EQ(text("topLine"), u"The build is green.") << "the newest assistant turn, however many user turns follow";
    EXPECT_EQ(text("peekAccessible"), u"1 working · 0 ready. The build is green.");
    // One waiting item outranks both the reply and the running agent, although both are still
    // there.
    needYou(1);
    EXPECT_EQ(text("topLine"), u"Needs you · open to review");
}

TEST_F(NotchContent, TheGlowFollowsTheModeAndWhetherAnyoneWaits) {
    using Glow = NotchLooks::Glow;
    // Sets the mode before reading, so each call also leaves the model in that mode; the glow is
    // worked out from the mode now set and the items waiting at that moment.
    const auto glowOf = [&](NotchMode mode) {
        model.setMode(mode);
        return static_cast<Glow>(look("glow").toInt());
    };
    EXPECT_EQ(glowOf(NotchMode::resultArrival), Glow::Success);
    EXPECT_EQ(glowOf(NotchMode::approval), Glow::Warning);
    EXPECT_EQ(glowOf(NotchMode::urgent), Glow::Warning);
    EXPECT_EQ(glowOf(NotchMode::activity), Glow::Warm);
    EXPECT_EQ(glowOf(NotchMode::media), Glow::Warm);
    // A waiting item turns the activity glow from warm to warning but leaves the arrival's success
    // glow alone, so for an arrival the mode decides, not the count.
    needYou(1);
    EXPECT_EQ(glowOf(NotchMode::activity), Glow::Warning);
    EXPECT_EQ(glowOf(NotchMode::resultArrival), Glow::Success);

    const Palette dark = Palette::dark();
    const QColor warm = NotchLooks::glowCentre(int(Glow::Warm), dark);
    // QColor::rgb() ignores the colour's alpha, so tint and strength are checked apart. The
    // tolerance leaves room for eight-bit rounding: 0.13 of 255 is 33.15, and 33 reads back as
    // about 0.129.
    EXPECT_EQ(warm.rgb(), qRgb(207, 153, 125));
    EXPECT_NEAR(warm.alphaF(), 0.13, 0.005);
    EXPECT_EQ(NotchLooks::glowCentre(int(Glow::Success), dark).rgb(), dark.success.rgb());
    EXPECT_EQ(NotchLooks::glowCentre(int(Glow::Warning), dark).rgb(), dark.warning.rgb());
}

TEST_F(NotchContent, ThePanelOfEachMode) {
    for (NotchMode mode : notchmode::allCases()) {
        SCOPED_TRACE(notchmode::rawValue(mode).toStdString());
        model.setMode(mode);
        // Size, corner radius and motion are compared with the shared mode rules rather than with
        // literals, so changing those rules needs no edit here. Which modes glow, cast a shadow or
        // have a border is spelled out below and does need one.
        EXPECT_EQ(look("width").toDouble(), notchmode::size(mode).width());
        EXPECT_EQ(look("height").toDouble(), notchmode::size(mode).height());
        EXPECT_EQ(look("cornerRadius").toDouble(), notchmode::cornerRadius(mode));
        EXPECT_EQ(look("motion").toInt(), int(notchmode::motion(mode)));
        const bool plain = mode == NotchMode::idle || mode == NotchMode::compact;
        EXPECT_EQ(look("glows").toBool(), !plain);
        EXPECT_EQ(look("shadowed").toBool(), !plain);
        // The border follows a narrower rule than glow and shadow: compact has a border but
        // neither of the others, and idle has none of the three.
        EXPECT_EQ(look("bordered").toBool(), mode != NotchMode::idle);
        EXPECT_EQ(look("fixedHeight").toBool(), mode == NotchMode::conversation);
        // The property holds the model's own enum type, so both sides are cast to int. The two
        // enums must keep the same numeric order, or a mode would come out as a different one.
        EXPECT_EQ(int(model.property("mode").value<NotchContentModel::Mode>()), int(mode));
    }
}

TEST_F(NotchContent, TheActivitySubtitleCountsProjectsWithoutMakingThemSingular) {
    // One project still reads "1 projects", as the word is fixed. The connection text follows the
    // dot unchanged, so clearing it leaves the separator with nothing behind it.
    WorkspaceSnapshot one = Fixtures::snapshot(1, 2, std::nullopt);
    model.setSnapshot(one);
    EXPECT_EQ(text("activitySubtitle"), u"1 projects · Not connected");
    one.connection.clear();
    model.setSnapshot(one);
    EXPECT_EQ(text("activitySubtitle"), u"1 projects · ");
}

TEST_F(NotchContent, OnlyHeldAndCompletedAgentsAreListedAndAtMostThree) {
    // Seven agents in seven states, of which only the completed one is listed: queued, waiting for
    // approval, paused, failed, cancelled and expired agents are all left out.
    showAgents({agentIn(TaskState::queued, u"queued"_s), agentIn(TaskState::waitingForApproval, u"waiting"_s),
                agentIn(TaskState::paused, u"paused"_s), agentIn(TaskState::failed, u"failed"_s),
                agentIn(TaskState::cancelled, u"cancelled"_s), agentIn(TaskState::expired, u"expired"_s),
                agentIn(TaskState::completed, u"done"_s)});
    QVariantList rows = look("liveRows").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value(u"id"_s).toString(), u"done");

    // The filter runs before the limit. Without the queued x the order is 1, 2, 3, 4, 5, and the
    // first three are kept; limiting first would take 1, 2 and x, and leave only two rows.
    showAgents({agentIn(TaskState::reserved, u"1"_s), agentIn(TaskState::running, u"2"_s),
                agentIn(TaskState::queued, u"x"_s), agentIn(TaskState::completed, u"3"_s),
                agentIn(TaskState::validating, u"4"_s), agentIn(TaskState::dispatched, u"5"_s)});
    QStringList ids;
    for (const QVariant& row : look("liveRows").toList()) {
        ids << row.toMap().value(u"id"_s).toString();
    }
    EXPECT_EQ(ids, (QStringList{u"1"_s, u"2"_s, u"3"_s})) << "the first three in the snapshot's order";
    // The key is the listed ids joined by line breaks, so it changes when a row enters, leaves or
    // moves.
    EXPECT_EQ(text("liveKey"), u"1\n2\n3");

    PresentationPolicy two = store.policy();
    // Lowering the limit in the policy shortens the list at once, with no new snapshot set.
    two.maxVisibleRows = 2;
    store.setPolicy(two);
    EXPECT_EQ(look("liveRows").toList().size(), 2) << "the store's policy sets how many";

    showAgents({});
    EXPECT_TRUE(look("liveRows").toList().isEmpty());
}

TEST_F(NotchContent, TheConversationKeepsTheLastThreeTurnsAndItsScope) {
    EXPECT_TRUE(look("showsHint").toBool());
    EXPECT_TRUE(model.lastMessages().isEmpty());
    // With no project selected the scope part reads "Auto"; selecting one replaces that part and
    // leaves "Global conversation" as it is.
    EXPECT_EQ(text("conversationSubtitle"), u"Global conversation · Auto");
    conversationscript::say(store, u"one"_s);
    conversationscript::answer(store, u"two"_s, u"c1"_s);
    EXPECT_FALSE(look("showsHint").toBool());
    EXPECT_EQ(model.lastMessages().size(), 2);
    conversationscript::say(store, u"three"_s);
    conversationscript::answer(store, u"four"_s, u"c2"_s);
    // The spy starts after four turns. The fifth pushes "two" out of the window of three, leaving
    // three, four and five, and the model announces this once.
    QSignalSpy turns(&model, &NotchContentModel::lastMessagesChanged);
    conversationscript::say(store, u"five"_s);
    EXPECT_EQ(turns.size(), 1);
    QStringList texts;
    for (const ConversationMessage& message : model.lastMessages()) {
        texts << message.text;
    }
    EXPECT_EQ(texts, (QStringList{u"three"_s, u"four"_s, u"five"_s}));

    store.select(ProjectScope::project(u"brackwell"_s, u"Brackwell"_s));
    EXPECT_EQ(text("conversationSubtitle"), u"Global conversation · Brackwell");
}

TEST_F(NotchContent, TheArrivalIsRichOnlyWithAPresentation) {
    ResultCatalog catalog = ResultFixtures::demoCatalog();
    // The last argument names the result that has just arrived. Its content in the demo catalog
    // has a descriptor, checked just below, and that is what makes the arrival rich.
    model.setResults(NotchResults::from(catalog, ResultFixtures::projectNames(), ResultFixtures::operatorsId));
    ASSERT_TRUE(catalog.content().value(ResultFixtures::operatorsId).descriptor.has_value());
    EXPECT_TRUE(look("richArrival").toBool());
    const ResultContent arrived = catalog.content().value(ResultFixtures::operatorsId);
    EXPECT_EQ(text("arrivalLine"), arrived.projectName.value_or(u"Personal"_s) + u" · "_s + arrived.title);
    model.openArrival();
    EXPECT_EQ(calls, QStringList{u"open "_s + ResultFixtures::operatorsId});

    // A record without a project, given content without a descriptor. The first should yield
    // "Personal" in the arrival line, the second the legacy row.
    ResultRecord bare = readyRecord(u"r-plain-0001"_s, 1, std::nullopt, u"research"_s);
    catalog.upsert(bare);
    catalog.setContent(
        ResultContent(bare.resultId, 1, u"Notes"_s, u"Short"_s, std::nullopt, {}, std::nullopt, std::nullopt, {}, {}));
    model.setResults(NotchResults::from(catalog, ResultFixtures::projectNames(), bare.resultId));
    EXPECT_FALSE(look("richArrival").toBool()) << "no descriptor: the legacy row";
    EXPECT_EQ(text("arrivalLine"), u"Personal · Notes");
    EXPECT_EQ(text("legacyLine"), u"Open to review");
    // The spoken label puts the summary of the result event between two fixed parts with no
    // fallback, so without an event the middle is empty and two full stops remain. The visible
    // line does fall back, to "Open to review".
    EXPECT_EQ(text("legacyAccessible"), u"Result ready. . Open");
    // Only the category differs from what needYou sends: a result event supplies its summary to
    // both the legacy line and the spoken label.
    store.attention()->receive(attentionEvent(u"e1"_s, AttentionEvent::Category::result, u"Report ready"_s),
                               store.policy(), ForegroundContext::normal);
    EXPECT_EQ(text("legacyLine"), u"Report ready");
    EXPECT_EQ(text("legacyAccessible"), u"Result ready. Report ready. Open");
    EXPECT_EQ(text("readyLine"), u"1 ready");

    model.setResults(NotchResults::from(catalog, ResultFixtures::projectNames(), std::nullopt));
    EXPECT_FALSE(look("richArrival").toBool()) << "no arrival at all: the legacy row";
    // The earlier openArrival is still recorded, so the list is cleared to let the next comparison
    // cover just the two calls that follow.
    calls.clear();
    model.openResult();
    model.openArrival();
    EXPECT_EQ(calls, QStringList{u"result"_s}) << "without an arrival there is nothing to view";

    QSignalSpy changes(&model, &NotchContentModel::lookChanged);
    model.setArrivals(1);
    EXPECT_EQ(look("arrivals").toInt(), 1);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(NotchContent, ResultRowsNameTheirProjectSummaryAndUnreadState) {
    ResultCatalog catalog;
    // Each record exercises another fallback: r-named has a known project and content, r-stranger
    // has content but a project absent from the names, and r-bare has neither project nor content,
    // and an unknown kind.
    const QList<ResultRecord> records{readyRecord(u"r-named"_s, 2, u"p1"_s, u"research"_s),
                                      readyRecord(u"r-stranger"_s, 1, u"p9"_s, u"research"_s),
                                      readyRecord(u"r-bare"_s, 1, std::nullopt, u"mystery"_s)};
    for (const ResultRecord& record : records) {
        catalog.upsert(record);
    }
    // The content says "One" while the names passed below map p1 to "Project One"; the row shows
    // the latter, so the names map decides. A row puts the summary in its line and the title in
    // its subtitle, unlike the arrival line, which shows the title.
    catalog.setContent(
        ResultContent(u"r-named"_s, 2, u"Bookings"_s, u"Up 4 %"_s, u"One"_s, {}, std::nullopt, std::nullopt, {}, {}));
    catalog.setContent(ResultContent(u"r-stranger"_s, 1, u"Notes"_s, u"Filed"_s, std::nullopt, {}, std::nullopt,
                                     std::nullopt, {}, {}));
    // Revision 2 is the revision r-named stands at, so the row counts as read. Reading revision 1
    // would leave it unread.
    catalog.apply(ReceiptOp::markRead(2), u"r-named"_s);
    model.setResults(NotchResults::from(catalog, {{u"p1"_s, u"Project One"_s}}, std::nullopt));
    // Keyed by id, so the checks don't depend on the order in which the rows are listed.
    QHash<QString, QVariantMap> rows;
    for (const QVariant& row : look("resultRows").toList()) {
        rows.insert(row.toMap().value(u"id"_s).toString(), row.toMap());
    }
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[u"r-named"_s].value(u"line"_s).toString(), u"Project One · Up 4 %");
    EXPECT_EQ(rows[u"r-named"_s].value(u"subtitle"_s).toString(), u"Bookings");
    EXPECT_FALSE(rows[u"r-named"_s].value(u"unread"_s).toBool()) << "read at its current revision";
    EXPECT_EQ(rows[u"r-stranger"_s].value(u"line"_s).toString(), u"Personal · Filed")
        << "a project missing from the names";
    EXPECT_TRUE(rows[u"r-stranger"_s].value(u"unread"_s).toBool()) << "never read at revision 1";
    EXPECT_EQ(rows[u"r-bare"_s].value(u"line"_s).toString(), u"Personal · Result");
    EXPECT_EQ(rows[u"r-bare"_s].value(u"subtitle"_s).toString(), u"Other") << "the group title of an unknown kind";
    // The spoken label is the line and the subtitle joined by a comma, both after their fallbacks
    // have been applied.
    EXPECT_EQ(rows[u"r-bare"_s].value(u"accessibleLabel"_s).toString(), u"Personal · Result, Other");
    EXPECT_EQ(text("resultsTotal"), u"3");
    EXPECT_FALSE(look("showsMore").toBool()) << "three ready: no more-in-Ready button";

    // A row is opened by its id, and an id that is not among the rows reaches no callback, so only
    // the first of these calls is recorded.
    model.openRow(u"r-stranger"_s);
    model.openRow(u"r-unknown"_s);
    EXPECT_EQ(calls, QStringList{u"open r-stranger"_s});
}

TEST_F(NotchContent, UnreadIsAboutTheRevisionRead) {
    struct Case {
        qint64 revision;
        std::optional<qint64> read;
        bool unread;
    };
    // All five cases fit one rule: unread when the revision is greater than the last one read,
    // with never read taken as 0. So revision 0 is never unread, 3 read at 2 is unread, and a
    // receipt ahead of the record, 4 against 3, still counts as read.
    for (const Case& row : {Case{0, std::nullopt, false}, Case{1, std::nullopt, true}, Case{3, 3, false},
                            Case{3, 2, true}, Case{3, 4, false}}) {
        ResultRecord record = readyRecord(u"r-x"_s, row.revision, std::nullopt, u"research"_s);
        record.receipt.lastReadRevision = row.read;
        EXPECT_EQ(notchcontent::unread(record), row.unread) << row.revision;
    }
}

TEST_F(NotchContent, MoreInReadyCountsWhatTheListLeavesOut) {
    // The number is the total less three, not less the rows supplied: with two rows on show, a
    // total of 4 gives "+1" and 10 gives "+7". At 3 the text is empty and the button hidden.
    for (const auto& [total, more] : QList<std::pair<qsizetype, QString>>{
             {3, QString()}, {4, u"+1 more in Ready"_s}, {10, u"+7 more in Ready"_s}}) {
        NotchResults results = NotchResults::from(ResultFixtures::demoCatalog(), {}, std::nullopt);
        // The demo catalog must supply at least two rows, since QList::first(n) requires n to be
        // within the list's size. The total is then set independently, so rows and total
        // deliberately disagree.
        results.rows = results.rows.first(2);
        results.total = total;
        model.setResults(results);
        EXPECT_EQ(look("showsMore").toBool(), !more.isEmpty()) << total;
        EXPECT_EQ(text("moreText"), more);
        EXPECT_EQ(look("resultRows").toList().size(), 2) << "the rows supplied, however many are ready";
    }
    model.openReady();
    EXPECT_EQ(calls, QStringList{u"ready"_s});
}

TEST_F(NotchContent, ThePlanIsApprovedOrReviewedThroughTheHost) {
    model.setMode(NotchMode::approval);
    EXPECT_FALSE(look("hasPlan").toBool());
    PlanPreview plan = Fixtures::samplePlan();
    // The plan reaches the model through the store, with nothing set on the model itself.
    store.present(plan);
    EXPECT_TRUE(look("hasPlan").toBool());
    EXPECT_EQ(text("planSummary"), plan.summary);
    EXPECT_EQ(text("planCostNote"), plan.costNote);
    EXPECT_FALSE(look("planApproved").toBool());
    // Id and revision are taken from the look, as a surface would do, so this also checks that the
    // look carries the plan's own values.
    model.approvePlan(text("planId"), look("planRevision").toLongLong());
    model.reviewPlan();
    EXPECT_EQ(calls, (QStringList{u"approve %1 %2"_s.arg(plan.planId).arg(plan.revision), u"review"_s}));
    EXPECT_FALSE(look("planApproved").toBool()) << "the surface changes nothing itself";
    // Only the store's own approval turns planApproved on. The callback merely recorded a word, so
    // the flag was still false before this line.
    ASSERT_TRUE(store.approvePlan(plan.planId, plan.revision).ok());
    EXPECT_TRUE(look("planApproved").toBool());
}

TEST_F(NotchContent, TheMediaSurfaceSendsItsThreeCommands) {
    EXPECT_FALSE(look("hasMedia").toBool());
    EXPECT_EQ(text("mediaEmpty"), u"No supported media source connected.")
        << "no page of the host's settings is named when the host has none";
    model.setHasPlayerSettings(true);
    EXPECT_EQ(text("mediaEmpty"),
              u"No supported media source connected. Enable a player integration in Settings › Tools.");

    // Folds each button into one "symbol|label|command" string, so that a single comparison covers
    // the order, number and content of the buttons.
    const auto transport = [&] {
        QStringList buttons;
        for (const QVariant& button : look("transport").toList()) {
            const QVariantMap map = button.toMap();
            buttons << map.value(u"symbol"_s).toString() + u'|' + map.value(u"label"_s).toString() + u'|' +
                           map.value(u"command"_s).toString();
        }
        return buttons;
    };
    model.setMedia(MediaState{u"Night Drive"_s, u"Music player"_s, true, DataProvenance::localRunner()});
    EXPECT_TRUE(look("hasMedia").toBool());
    EXPECT_EQ(text("mediaTitle"), u"Night Drive");
    EXPECT_EQ(text("mediaProvenance"), u"localRunner");
    EXPECT_EQ(transport(), (QStringList{u"backward.fill|Previous|previous"_s, u"pause.fill|Pause|toggle"_s,
                                        u"forward.fill|Next|next"_s}));
    // Only the playing flag changes. The middle button swaps its symbol and label between Pause
    // and Play, but its command stays "toggle" in both states.
    model.setMedia(MediaState{u"Night Drive"_s, u"Music player"_s, false, DataProvenance::localRunner()});
    EXPECT_EQ(transport(), (QStringList{u"backward.fill|Previous|previous"_s, u"play.fill|Play|toggle"_s,
                                        u"forward.fill|Next|next"_s}));
    for (const QString& command : {u"previous"_s, u"toggle"_s, u"next"_s}) {
        model.mediaCommand(command);
    }
    model.openSecureAction();
    model.openWorkspace();
    model.collapse();
    model.expand();
    // Nothing was recorded before the loop, so the list holds exactly these seven calls in the
    // order made; setting media and settings reached no callback.
    EXPECT_EQ(calls, (QStringList{u"previous"_s, u"toggle"_s, u"next"_s, u"secure"_s, u"workspace"_s, u"collapse"_s,
                                  u"expand"_s}));
}

TEST_F(NotchContent, AnEqualInputTellsNobody) {
    // The spies are created after the fixture's constructor has set its inputs, so those signals
    // aren't counted. The values set below must equal the current ones: a freshly built quiet
    // workspace has to compare equal to the first, and idle, 0 and no media are what a new model
    // starts with.
    QSignalSpy changes(&model, &NotchContentModel::lookChanged);
    QSignalSpy inputs(&model, &NotchContentModel::inputsChanged);
    model.setSnapshot(quietWorkspace());
    model.setMode(NotchMode::idle);
    model.setArrivals(0);
    model.setMedia(std::nullopt);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(inputs.size(), 0);
}
