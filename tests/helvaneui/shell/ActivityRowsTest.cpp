// The Activity page: the tree's rows in the host's order (the user's AI
// while it answers or runs jobs, its jobs, each project with its first six
// workers), ids that never meet, the status line's rules, the empty state,
// the NOW list's open rule, the desks' assistant, the counter on the shared
// second tick, the list/desks choice kept in the real defaults, and the
// page drawn offscreen in the four looks.

#include "HelvaneUI/shell/ActivityRows.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/SecondTick.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"
#include "Platform/defaults/Defaults.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Kind = ActivityRows::Row::Kind;
using Author = ConversationMessage::Author;

namespace {

// The id runs through the worker's texts, so an expected detail can be traced back to its worker:
// "job-1" gives "Work job-1" and "Phase job-1". The provider matters only where a row names it, as
// in "Claude · Atlas · Phase job-1"; left out, it reads "Codex".
ShellWorker activityWorker(const QString& id, bool active, ProviderKind provider = ProviderKind::codex) {
    return ShellWorker{id, provider, u"Work "_s + id, u"Dana"_s, u"Phase "_s + id, active};
}

ShellProject activityProject(const QString& id, const QString& name, QList<ShellWorker> workers) {
    ShellProject project;
    project.id = id;
    project.name = name;
    project.workers = std::move(workers);
    return project;
}

// Builds a turn without a store, for the static rules that take a Turn by value. The id and text
// are fixed because those rules are told apart by scope and delivery here.
ConversationMessage turnAt(const QDateTime& at, ProjectScope scope, MessageDelivery delivery) {
    return ConversationMessage::make(u"c1"_s, Author::user, u"How is the launch going?"_s, std::move(scope), delivery,
                                     at);
}

// A turn the user sent that many seconds before the clock's now, taken to
// that delivery.
void sendTurn(PresentationStore& store, testsupport::FakeClock& clock, qint64 secondsAgo, const ProjectScope& scope,
              MessageDelivery delivery) {
    // The store takes the turn's time from the fake clock, so the clock goes back, the turn is
    // sent, and the clock is set forward again. It is restored before the assertion, as a failed
    // ASSERT leaves this helper at once and the test would go on with the wrong time.
    const QDateTime now = clock.now();
    clock.setNow(now.addSecs(-secondsAgo));
    const auto sent = store.sendChosen(u"How is the launch going?"_s, scope);
    clock.setNow(now);
    ASSERT_TRUE(sent.ok());
    // The delivery is reached by reconciling, and the client request id made by the store is what
    // ties the answer to the turn just sent.
    store.reconcile(sent.value().clientRequestId, u"m1"_s, 1, delivery);
}

QStringList rowIds(const QList<ActivityRows::Row>& rows) {
    QStringList ids;
    for (const ActivityRows::Row& row : rows) {
        ids << row.id;
    }
    return ids;
}

// The rows are given the addresses of the host and the store, so they are declared after both and
// destroyed before them. The clock comes first, as the store reads it. Callbacks write into the
// calls list, which lets a test check what was opened and in which order.
class ActivityTest : public ::testing::Test {
protected:
    ActivityTest() {
        // A fixed moment in UTC keeps elapsed times independent of the machine's time and zone.
        clock.setNow(QDateTime(QDate(2026, 12, 20), QTime(15, 0), Qt::UTC));
        ShellActions actions;
        actions.openRoute = [this](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
        actions.projects.openProject = [this](const QString& id) { calls << u"project "_s + id; };
        host.setActions(actions);
        rows.setHost(&host);
        rows.setStore(&store);
    }

    // Starts from the host's present actions and changes the NOW list only. A fresh ShellActions
    // would lose the recording callbacks set in the constructor.
    void setNow(QList<NowItem> items) {
        ShellActions actions = host.actions();
        actions.now = std::move(items);
        host.setActions(actions);
    }

    testsupport::FakeClock clock;
    // The id maker keeps its own counter, so requests are named r1, r2 and so on, the same in
    // every run.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"r%1"_s.arg(++next); }};
    ShellHost host;
    ActivityRows rows;
    QStringList calls;
};

}  // namespace

// Tree, NOW list and empty state are separate answers, not one switch: with a NOW item and no turn
// or job, the tree and the empty state are both off.
TEST_F(ActivityTest, NothingRunningShowsTheEmptyStateOnly) {
    EXPECT_TRUE(rows.rows().isEmpty());
    EXPECT_FALSE(rows.showsTree());
    EXPECT_TRUE(rows.showsEmpty());
    EXPECT_FALSE(rows.showsNow());

    NowItem item;
    item.id = u"agent-1"_s;
    item.title = u"Indexing"_s;
    item.since = clock.now();
    setNow({item});
    EXPECT_TRUE(rows.showsNow());
    EXPECT_FALSE(rows.showsTree());
    EXPECT_FALSE(rows.showsEmpty()) << "a NOW item alone: neither tree nor empty state";
}

TEST_F(ActivityTest, ATurnAndNoProjectsIsTheAssistantAlone) {
    sendTurn(store, clock, 65, ProjectScope::project(u"p1"_s, u"Atlas"_s), MessageDelivery::delivered);
    // The turn comes from the store by way of the rows, while the project list is passed in empty,
    // so the assistant's row here can only be due to the turn.
    const QList<ActivityRows::Row> shown = ActivityRows::rowsOf(rows.turn(), {});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).id, u"assistant"_s);
    EXPECT_EQ(shown.at(0).depth, 0);
    EXPECT_TRUE(shown.at(0).working);
    EXPECT_EQ(shown.at(0).scope, u"· Atlas"_s);
    EXPECT_EQ(shown.at(0).status, u"Delivered to your AI"_s);
    EXPECT_TRUE(rows.showsTree());
    // 65 seconds are one minute and five seconds; the seconds are padded to two digits.
    EXPECT_EQ(rows.elapsed(), u"1:05"_s);
}

// A worker whose id starts with "job-" becomes a row under the assistant, named by its bare id.
// Both projects hold nothing but a job, so neither gets a row of its own. The jobs alone are
// enough to bring up the assistant's row, though no turn exists.
TEST_F(ActivityTest, JobsWithoutATurnWaitForTheirHelpers) {
    const QList<ShellProject> projects{
        activityProject(u"p1"_s, u"Atlas"_s, {activityWorker(u"job-1"_s, true, ProviderKind::claude)}),
        activityProject(u"p2"_s, u"Beacon"_s, {activityWorker(u"job-2"_s, false)})};
    const QList<ActivityRows::Row> shown = ActivityRows::rowsOf({}, projects);
    EXPECT_EQ(rowIds(shown), (QStringList{u"assistant"_s, u"job-1"_s, u"job-2"_s}));
    // Job-1 is active, yet the assistant does not count as working: that follows its turn, and
    // there is none.
    EXPECT_FALSE(shown.at(0).working);
    EXPECT_TRUE(shown.at(0).scope.isEmpty());
    EXPECT_EQ(shown.at(0).status, u"Waiting for its helpers"_s);
    EXPECT_EQ(shown.at(1).kind, Kind::job);
    EXPECT_EQ(shown.at(1).depth, 1);
    EXPECT_EQ(shown.at(1).detail, u"Claude · Atlas · Phase job-1"_s);
    EXPECT_EQ(shown.at(2).detail, u"Codex · Beacon · Phase job-2"_s);
}

// The project has nine workers: job-9 and w1 to w8, of which the even ones, w2, w4, w6 and w8, are
// active.
TEST_F(ActivityTest, AProjectListsSixWorkersAndCountsEveryActiveOne) {
    QList<ShellWorker> workers{activityWorker(u"job-9"_s, true)};
    for (int index = 1; index <= 8; ++index) {
        workers << activityWorker(u"w%1"_s.arg(index), index % 2 == 0);
    }
    const QList<ActivityRows::Row> shown =
        ActivityRows::rowsOf({}, {activityProject(u"p1"_s, u"Atlas"_s, workers),
                                  activityProject(u"p2"_s, u"Quiet"_s, {activityWorker(u"w1"_s, false)})});
    // The jobs come before the projects. The job takes none of the six places, so w1 to w6 are
    // listed and w7 and w8 are left out. Both projects have a w1, which is why a worker's row id
    // is made from the project's id as well.
    EXPECT_EQ(rowIds(shown),
              (QStringList{u"assistant"_s, u"job-9"_s, u"p-p1"_s, ActivityRows::workerRowId(u"p1"_s, u"w1"_s),
                           ActivityRows::workerRowId(u"p1"_s, u"w2"_s), ActivityRows::workerRowId(u"p1"_s, u"w3"_s),
                           ActivityRows::workerRowId(u"p1"_s, u"w4"_s), ActivityRows::workerRowId(u"p1"_s, u"w5"_s),
                           ActivityRows::workerRowId(u"p1"_s, u"w6"_s), u"p-p2"_s,
                           ActivityRows::workerRowId(u"p2"_s, u"w1"_s)}));
    // The count covers workers that are not listed under the project too: w8 falls beyond the
    // sixth place and job-9 stands under the assistant, yet both are in the 5.
    EXPECT_EQ(shown.at(2).detail, u"5 active"_s) << "four of the eight and the job";
    EXPECT_EQ(shown.at(9).detail, u"Idle"_s);
    EXPECT_EQ(ActivityRows::countText(1), u"1 active"_s);
    EXPECT_EQ(ActivityRows::countText(0), u"Idle"_s);
}

// Simply joining the ids would give "abc" for both "a" with "bc" and "ab" with "c". The third
// project has the very id of the assistant's row; project rows put "p-" before theirs, as in
// "p-p1".
TEST_F(ActivityTest, WorkerRowIdsOfDifferentPairsNeverMeet) {
    const QList<ActivityRows::Row> shown =
        ActivityRows::rowsOf({}, {activityProject(u"a"_s, u"A"_s, {activityWorker(u"bc"_s, true)}),
                                  activityProject(u"ab"_s, u"AB"_s, {activityWorker(u"c"_s, true)}),
                                  activityProject(u"assistant"_s, u"Odd"_s, {activityWorker(u"x"_s, true)})});
    QStringList ids = rowIds(shown);
    // Three projects and three workers make six. With no turn and no job there is no assistant
    // row. The size is checked before duplicates are removed, so a missing row is not taken for a
    // repeated one.
    EXPECT_EQ(ids.size(), 6);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 6) << ids.join(u", "_s).toStdString();
    EXPECT_NE(ActivityRows::workerRowId(u"a"_s, u"bc"_s), ActivityRows::workerRowId(u"ab"_s, u"c"_s));
}

TEST_F(ActivityTest, TheStatusLineAndTheDesksAssistant) {
    const QDateTime now = clock.now();
    // Stands as the third part of a Turn, the assistant's reply in progress; the first is the
    // user's message and the second the live status.
    const ConversationMessage working =
        ConversationMessage::make(u"a1"_s, Author::assistant, u"…"_s, {}, MessageDelivery::working, now);
    // The cases go down the order of precedence for the row's status: a live status wins, then a
    // working reply, then the label of the delivery. The desks share the live status only; without
    // one they say "Waiting for runner" whatever the row says, and without a turn they have no
    // status at all.
    const struct Case {
        const char* name;
        ActivityRows::Turn turn;
        QString status;
        QString scope;
        std::optional<QString> desksStatus;
        bool desksActive;
    } cases[] = {
        {"no turn", {}, u"Waiting for its helpers"_s, QString(), std::nullopt, false},
        {"a live status",
         {turnAt(now, {}, MessageDelivery::working), u"Reading the repo"_s, std::nullopt},
         u"Reading the repo"_s,
         u"· all projects"_s,
         u"Reading the repo"_s,
         true},
        {"a working reply, no status",
         {turnAt(now, {}, MessageDelivery::acknowledged), std::nullopt, working},
         u"Writing a reply…"_s,
         u"· all projects"_s,
         u"Waiting for runner"_s,
         true},
        {"the delivery label",
         {turnAt(now, {}, MessageDelivery::accepted), std::nullopt, std::nullopt},
         u"Sent"_s,
         u"· all projects"_s,
         u"Waiting for runner"_s,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActivityRows::statusLine(c.turn), c.status);
        // An empty scope on a turn reads "· all projects", while no turn gives an empty text.
        EXPECT_EQ(ActivityRows::scopeText(c.turn), c.scope);
        EXPECT_EQ(ActivityRows::desksStatusFor(c.turn), c.desksStatus);
        EXPECT_EQ(ActivityRows::desksActiveFor(c.turn), c.desksActive);
    }
}

TEST_F(ActivityTest, NowItemsOpenHomeByTheirIds) {
    // The NOW list opens home for the id "turn" and for ids starting with si-, ap-, ks-, sp- or
    // ho-.
    for (const QString& id : {u"turn"_s, u"si-42"_s, u"ap-1"_s, u"ks-1"_s, u"sp-1"_s, u"ho-1"_s}) {
        rows.openNow(id);
    }
    rows.openNow(u"goal-7"_s);
    // "turn" must match as a whole: "turnip" opens nothing, nor does "goal-7". The list below
    // therefore holds exactly six entries, one for each id of the loop.
    rows.openNow(u"turnip"_s);
    EXPECT_EQ(calls, QStringList(6, u"route home"_s));
    calls.clear();
    rows.openChat();
    // Opening a project makes two calls, and their order is checked: first the project itself,
    // then the route to the projects page.
    rows.openProject(u"p1"_s);
    EXPECT_EQ(calls, (QStringList{u"route chat"_s, u"project p1"_s, u"route projects"_s}));
}

TEST_F(ActivityTest, TheCounterMovesOnTheSharedSecondWhileLive) {
    // Hours appear only once there are some: 245 is 4 minutes 5, and 3723 is 1 hour, 2 minutes and
    // 3 seconds. A negative span, as after a clock set back, reads as zero.
    EXPECT_EQ(ActivityRows::elapsedText(0), u"0:00"_s);
    EXPECT_EQ(ActivityRows::elapsedText(245), u"4:05"_s);
    EXPECT_EQ(ActivityRows::elapsedText(3723), u"1:02:03"_s);
    EXPECT_EQ(ActivityRows::elapsedText(-5), u"0:00"_s);

    sendTurn(store, clock, 59, {}, MessageDelivery::working);
    EXPECT_EQ(rows.elapsed(), u"0:59"_s);
    clock.advance(1000ms);
    EXPECT_EQ(rows.elapsed(), u"0:59"_s) << "a still page reads the time once";
    // Going live starts the shared tick, and each tick reads the time anew.
    rows.setLive(true);
    EXPECT_TRUE(SecondTick::shared().running());
    clock.advance(1000ms);
    // The time is counted from the turn's own time and not from the ticks, so the second that
    // passed while the page was still is caught up: 59 + 1 + 1 = 61 seconds.
    EXPECT_EQ(rows.elapsed(), u"1:01"_s);
    // The tick is shared, so the rows must let go of it when no longer live; otherwise it would
    // run on with nobody to serve.
    rows.setLive(false);
    EXPECT_FALSE(SecondTick::shared().running());
}

TEST(ActivityDesks, TheChoiceIsKeptInTheDefaultsForTheNextLaunch) {
    QTemporaryDir folder;
    const QString file = folder.filePath(u"defaults.conf"_s);
    {
        platform::Defaults defaults(file);
        ActivityDesksChoice choice(defaults);
        // Two choices over one Defaults object stand for two views. The change is made through the
        // first and listened for on the second.
        ActivityDesksChoice other(defaults);
        EXPECT_FALSE(choice.showDesks());
        QSignalSpy told(&other, &ActivityDesksChoice::showDesksChanged);
        choice.setShowDesks(true);
        EXPECT_EQ(told.count(), 1) << "every view over the same defaults hears of it";
        EXPECT_TRUE(other.showDesks());
    }
    // The first Defaults object is gone by now, as its block has ended. A new one over the same
    // file reads the choice as the next launch would.
    platform::Defaults relaunched(file);
    ActivityDesksChoice choice(relaunched);
    EXPECT_TRUE(choice.showDesks());

    // No host or store is set: the desks choice alone decides which of the two displays is drawn.
    ActivityRows rows;
    rows.setDesks(&choice);
    OffscreenWindow scene("ActivityDisplay { objectName: \"page\"; width: 460; height: 300; model: activityRows }", 480,
                          320, {true, platform::DesktopAppearance::ColorScheme::dark, true, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"activityRows"_s, &rows); });
    testsupport::drainEvents();
    EXPECT_EQ(drawnItemsNamed(scene.find("page"), u"activityDesks"_s).size(), 1);
    EXPECT_TRUE(drawnItemsNamed(scene.find("page"), u"activityList"_s).isEmpty());
}

namespace {

class ActivityLooks : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(ActivityLooks, TreeNowAndTransfers) {
    // This suite takes its parameter from its own base class and not from ActivityTest, so clock,
    // store and host are set up again here.
    testsupport::FakeClock clock;
    clock.setNow(QDateTime(QDate(2026, 12, 20), QTime(15, 0), Qt::UTC));
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(u"defaults.conf"_s));
    ActivityDesksChoice choice(defaults);
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"r%1"_s.arg(++next); }};
    sendTurn(store, clock, 75, {}, MessageDelivery::working);
    store.setLiveStatus(u"Reading the launch checklist"_s);
    ShellHost host;
    ShellActions actions;
    NowItem item;
    item.id = u"turn"_s;
    item.who = u"Your AI"_s;
    item.title = u"Launch review"_s;
    item.since = clock.now().addSecs(-300);
    actions.now = {item};
    host.setActions(actions);
    ShellData data;
    // Two of the three workers are active, job-1 and w1, which gives the "2 active" checked below.
    data.projects = {activityProject(u"p1"_s, u"Atlas"_s,
                                     {activityWorker(u"job-1"_s, true, ProviderKind::claude),
                                      activityWorker(u"w1"_s, true), activityWorker(u"w2"_s, false)})};
    data.connected = true;
    ActivityRows rows;
    rows.setDesks(&choice);
    rows.setHost(&host);
    rows.setStore(&store);
    rows.setData(data);
    // Without host, store or data these rows have nothing to show and so draw the empty state
    // beside the full page.
    ActivityRows empty;
    empty.setDesks(&choice);
    // Both pages fit the window of 480 by 710: the heights come to 12 + 470 + 12 + 200 = 694 and
    // the widths to 12 + 456 + 12 = 480.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 12; y: 12; spacing: 12\n"
                          "  ActivityDisplay { objectName: \"page\"; width: 456; height: 470; model: activityRows }\n"
                          "  ActivityDisplay { objectName: \"empty\"; width: 456; height: 200; model: emptyRows } }",
                          480, 710, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              context.setContextProperty(u"activityRows"_s, &rows);
                              context.setContextProperty(u"emptyRows"_s, &empty);
                          });
    QObject* page = scene.find("page");
    // The reveal runs on the shared clock, the test's own here.
    std::chrono::milliseconds revealed{0};
    // Each pass moves the clock by 100 ms and draws a frame, or the reveal would stand still. The
    // time spent is added up, because in the live looks the page's counter has moved on by as
    // much.
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(100ms);
        revealed += 100ms;
        scene.grab();
        const QList<QQuickItem*> faces = drawnItemsNamed(page, u"activityPhase"_s);
        if (faces.size() != 2 || !faces.at(1)->isVisible()) {
            return false;
        }
        // An item's own opacity stays 1 while a parent fades in, so every ancestor has to be
        // looked at. Visibility needs no such walk, as isVisible already takes the parents into
        // account.
        for (QQuickItem* shown = faces.at(1); shown; shown = shown->parentItem()) {
            if (shown->opacity() != 1) {
                return false;
            }
        }
        return true;
    })) << "the tree's rows come in one after another";
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // The picture is kept for people to look at, under the names of the look and the renderer;
    // only the saving is checked, not the pixels.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"activity-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                                OffscreenWindow::rendererName()))));

    EXPECT_TRUE(drawnItemsNamed(page, u"activityNow"_s).value(0)->isVisible());
    // A part that is not shown is still found by its name and merely reports itself as not
    // visible.
    EXPECT_FALSE(drawnItemsNamed(page, u"activityTransfers"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(page, u"activityEmpty"_s).value(0)->isVisible());
    const QString timer = drawnItemsNamed(page, u"activityTimer"_s).value(0)->property("text").toString();
    EXPECT_EQ(timer, rows.elapsed());
    // The division drops part seconds, as the counter does: after 1200 ms revealed, 75 + 1 = 76
    // seconds, "1:16". A static look keeps the 75 seconds of its first reading.
    EXPECT_EQ(timer, GetParam().isStatic ? u"1:15"_s : ActivityRows::elapsedText(75 + revealed.count() / 1000))
        << "still, the time is read once; live, it moves with the clock";
    EXPECT_EQ(drawnItemsNamed(page, u"activityStatus"_s).value(0)->property("text").toString(),
              u"Reading the launch checklist"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"activityCount"_s).value(0)->property("text").toString(), u"2 active"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"activityJobDetail"_s).value(0)->property("text").toString(),
              u"Claude · Atlas · Phase job-1"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"activityOrb"_s).value(0)->property("mood").toInt(), 1) << "working";

    QObject* idle = scene.find("empty");
    EXPECT_TRUE(drawnItemsNamed(idle, u"activityEmpty"_s).value(0)->isVisible());
    EXPECT_EQ(drawnItemsNamed(idle, u"unavailableTitle"_s).value(0)->property("text").toString(), u"Nothing running"_s);
    EXPECT_FALSE(drawnItemsNamed(idle, u"activityTree"_s).value(0)->isVisible());
}

// Runs the test once for each look; without this line the parameterized test would have no cases.
INSTANTIATE_TEST_SUITE_P(Activity, ActivityLooks, pageLooks(), pageLookName);
