// The work bubble's rules and model: the hidden list it shares with the
// live deck (48 hours to the second, future entries, empty pieces, a bar in
// an id, one entry per id, last), the running rows and their overall
// progress, the groups with trouble first in a stable order, the amounts,
// the face's count, arc and dot, the cards' icons, colours and buttons; and
// the model over a real defaults file on the manual clock: a row put away
// leaves at once, stays hidden for the deck and for a new program, and
// comes back 48 hours later.

#include "HelvaneUI/bubbles/WorkBubble.h"
#include "HelvaneUI/activity/DeckHiddenList.h"
#include "HelvaneUI/activity/LiveDeckModel.h"
#include "HelvaneUI/bubbles/WorkBubbleModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using WorkRow = LiveDeck::Row;
using WorkKind = LiveDeck::Row::Kind;

// Every time here is counted from this one whole second, so a stamp such as now - 172'800 lies
// exactly on the 48 hour limit; tests that need a fraction of a second add it themselves.
const QDateTime bubbleNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// The row starts with no done, total or pct, and with nothing that lets it be stopped. Tests set
// just the fields they are about, so a progress or a button in a result comes from those settings
// alone.
WorkRow workRow(const QString& id, WorkKind kind, std::optional<QString> project = std::nullopt) {
    WorkRow row;
    row.id = id;
    row.kind = kind;
    row.title = u"Task "_s + id;
    row.stage = u"Reading the parser"_s;
    row.since = bubbleNow.addSecs(-600);
    row.project = std::move(project);
    return row;
}

// The row is taken by value and handed back changed, so one base row can feed many table cases
// without one case leaking into the next.
WorkRow counted(WorkRow row, std::optional<qint64> done, std::optional<qint64> total, std::optional<double> pct,
                std::optional<QString> unit = std::nullopt) {
    row.done = done;
    row.total = total;
    row.pct = pct;
    row.unit = std::move(unit);
    return row;
}

// Keeps the order of the rows, so a comparison of ids checks the order as well as the members.
QStringList idsOf(const QList<WorkRow>& rows) {
    QStringList ids;
    for (const WorkRow& row : rows) {
        ids.append(row.id);
    }
    return ids;
}

}  // namespace

// An entry is in force while it is younger than 172'800 seconds. At exactly that age it is over,
// at 172'799.5 it still hides, and a stamp an hour ahead hides too. Empty pieces are dropped
// before the pieces are counted, so "a||now" reads as id and time and "|now" has only one piece
// left. "a|b|now" has three and is ignored. "id||123" is well formed, but second 123 is long past.
TEST(WorkBubbleHiddenList, EntriesInForce) {
    const qint64 now = bubbleNow.toSecsSinceEpoch();
    const QList<std::tuple<QString, QStringList>> cases{
        {u""_s, {}},
        {u"a|%1"_s.arg(now - 172'800), {}},
        {u"a|%1"_s.arg(double(now) - 172'799.5, 0, 'f', 1), {u"a"_s}},
        {u"a|%1"_s.arg(now + 3600), {u"a"_s}},
        {u"a||%1"_s.arg(now), {u"a"_s}},
        {u"id||123"_s, {}},
        {u"a|b|%1"_s.arg(now), {}},
        {u"a|soon"_s, {}},
        {u"|%1"_s.arg(now), {}},
        {u"a|%1\n\nb|%1\nc|%2"_s.arg(now).arg(now - 200'000), {u"a"_s, u"b"_s}},
        {u"a|%1.75"_s.arg(now - 10), {u"a"_s}},
    };
    // The result is compared as a set: neither the order of the lines nor a repeated id matters to
    // a caller of hidden().
    for (const auto& [text, ids] : cases) {
        const QSet<QString> hidden = WorkBubble::hidden(text, bubbleNow);
        EXPECT_EQ(hidden, QSet<QString>(ids.begin(), ids.end())) << text.toStdString();
    }
}

// Putting a row away rewrites the whole list. The old entry of the same id goes and the new one is
// added at the end with a new time, so its 48 hours start again: b moves from now - 50 to now. The
// others in force keep their order and their stamps, and d, 200'000 seconds old, is dropped on the
// way.
TEST(WorkBubbleHiddenList, PuttingAwayKeepsOneEntryPerIdLast) {
    const qint64 now = bubbleNow.toSecsSinceEpoch();
    const QString stored =
        u"a|%1\nb|%2\nc|%3\nbad line\nd|%4"_s.arg(now - 100).arg(now - 50).arg(now - 10).arg(now - 200'000);
    // The 900 milliseconds are cut off, not rounded up: the entry for b carries the whole second
    // now.
    EXPECT_EQ(WorkBubble::hiding(u"b"_s, stored, bubbleNow.addMSecs(900)),
              u"a|%1\nc|%2\nb|%3"_s.arg(now - 100).arg(now - 10).arg(now));
    EXPECT_EQ(WorkBubble::hiding(u"x"_s, u"old|1\njunk\n|\n"_s, bubbleNow), u"x|%1"_s.arg(now))
        << "expired and malformed lines go, leaving exactly one";
    // With nothing stored yet the list is the new entry alone, with no line break before or after
    // it.
    EXPECT_EQ(WorkBubble::hiding(u"x"_s, {}, bubbleNow), u"x|%1"_s.arg(now));
}

// Only work and goal rows count as running; stuck and ended rows are left out, and the rest keep
// the order they came in.
TEST(WorkBubbleRows, RunningAndOverall) {
    const QList<WorkRow> rows{counted(workRow(u"g"_s, WorkKind::goal(3, 10)), 3, 10, std::nullopt),
                              counted(workRow(u"w"_s, WorkKind::work()), std::nullopt, std::nullopt, 50),
                              workRow(u"s"_s, WorkKind::stuck()), workRow(u"e"_s, WorkKind::ended(true)),
                              workRow(u"w2"_s, WorkKind::work())};
    const QList<WorkRow> running = WorkBubble::running(rows);
    EXPECT_EQ(idsOf(running), (QStringList{u"g"_s, u"w"_s, u"w2"_s}));
    ASSERT_TRUE(WorkBubble::overall(running));
    // The overall progress is the mean of the running rows that have one: 3/10 and 50% give (0.3 +
    // 0.5) / 2 = 0.4. The row w2 has none and is left out; counted as zero it would pull the
    // result down to about 0.27.
    EXPECT_NEAR(*WorkBubble::overall(running), 0.4, 1e-12);
    EXPECT_FALSE(WorkBubble::overall({workRow(u"w"_s, WorkKind::work()), workRow(u"g"_s, WorkKind::goal(0, 0))}))
        << "running rows without a progress give none";
}

// A group weighs 0 if any of its rows is stuck or ended badly, 1 if it has running work and no
// trouble, and 2 otherwise. Groups are sorted by weight, and equal weights stay in the order in
// which the group's first row appeared. Other therefore comes before Mixed: o1 is seen before t1,
// although the row that makes Other trouble, o2, is the last of all.
TEST(WorkBubbleRows, GroupsPutTroubleFirstAndKeepTheirOrder) {
    const QList<WorkRow> rows{
        workRow(u"b1"_s, WorkKind::back(), u"B"_s),          workRow(u"a1"_s, WorkKind::waiting(), u"A"_s),
        workRow(u"r1"_s, WorkKind::work(), u"Run"_s),        workRow(u"o1"_s, WorkKind::ended(true)),
        workRow(u"t1"_s, WorkKind::work(), u"Mixed"_s),      workRow(u"t2"_s, WorkKind::stuck(), u"Mixed"_s),
        workRow(u"o2"_s, WorkKind::ended(false), u"Other"_s)};
    const QList<WorkBubble::Group> groups = WorkBubble::groups(rows);
    QStringList names;
    for (const WorkBubble::Group& group : groups) {
        names.append(group.name);
    }
    EXPECT_EQ(names, (QStringList{u"Other"_s, u"Mixed"_s, u"Run"_s, u"B"_s, u"A"_s}))
        << "trouble in the order first seen, then running, then settled; B seen before A stays first";
    // A row without a project goes into the group named Other, and inside a group the rows keep
    // their incoming order.
    EXPECT_EQ(idsOf(groups[0].rows), (QStringList{u"o1"_s, u"o2"_s})) << "a project named Other shares the group";
    EXPECT_EQ(idsOf(groups[1].rows), (QStringList{u"t1"_s, u"t2"_s})) << "one stuck and one running row: weight 0";
    EXPECT_EQ(WorkBubble::weight(groups[0].rows), 0);
    EXPECT_EQ(WorkBubble::weight(groups[2].rows), 1);
    EXPECT_EQ(WorkBubble::weight(groups[3].rows), 2);
}

// The text and the fraction come from the same fields but follow different limits. The text shows
// what was reported, so 12 of 10 reads "12/10" and 150 reads "150%", while the fraction stops at
// 1. A percentage is cut to whole numbers in the text only: 42.9 reads "42%" and still gives
// 0.429. A total of 0 cannot be divided by, so the text falls back to the percentage. The 1e30
// case needs a conversion that does not pass through a 64-bit integer.
TEST(WorkBubbleRows, AmountsAndProgress) {
    const WorkRow base = workRow(u"w"_s, WorkKind::work());
    const QList<std::tuple<WorkRow, QString, std::optional<double>>> cases{
        {counted(base, 3, 10, std::nullopt, u"files"_s), u"3/10 files"_s, 0.3},
        {counted(base, 3, 10, std::nullopt, u""_s), u"3/10"_s, 0.3},
        {counted(base, std::nullopt, 4, std::nullopt), u"0/4"_s, 0.0},
        {counted(base, 12, 10, std::nullopt), u"12/10"_s, 1.0},
        {counted(base, std::nullopt, std::nullopt, 150), u"150%"_s, 1.0},
        {counted(base, std::nullopt, std::nullopt, 42.9), u"42%"_s, 0.429},
        {counted(base, std::nullopt, 0, 0), u"0%"_s, std::nullopt},
        {counted(base, std::nullopt, std::nullopt, std::nan("")), u""_s, std::nullopt},
        {counted(base, std::nullopt, std::nullopt, INFINITY), u"100%"_s, 1.0},
        {counted(base, std::nullopt, std::nullopt, -INFINITY), u""_s, std::nullopt},
        {counted(base, std::nullopt, std::nullopt, 1e30), u"1000000000000000019884624838656%"_s, 1.0},
        {base, u""_s, std::nullopt},
    };
    for (const auto& [row, amount, progress] : cases) {
        EXPECT_EQ(WorkBubble::amount(row), amount);
        EXPECT_EQ(row.fraction().has_value(), progress.has_value()) << amount.toStdString();
        // Both sides are tested before they are read, so a mismatch reported by the check above
        // does not go on to read an empty optional.
        if (progress && row.fraction()) {
            EXPECT_NEAR(*row.fraction(), *progress, 1e-12) << amount.toStdString();
        }
    }
}

// The face changes with the number of running rows. With none it shows a symbol for how things
// ended; with some it shows their count and an arc, and trouble is told by the dot instead.
TEST(WorkBubbleRows, TheFace) {
    const WorkBubble::Face none = WorkBubble::face({});
    EXPECT_EQ(none.running, 0);
    EXPECT_EQ(none.arc, WorkBubble::Arc::none);
    EXPECT_EQ(none.symbol, u"checkmark");
    EXPECT_EQ(none.symbolTone, u"success");
    EXPECT_FALSE(none.troubleDot);
    EXPECT_EQ(none.accessibleLabel, u"Work, 0 running");
    EXPECT_EQ(none.tooltip, u"What came back — tap to see");
    EXPECT_TRUE(none.headerCount.isEmpty());

    // One bad ending among good ones is enough to turn the checkmark into a warning.
    const WorkBubble::Face failed =
        WorkBubble::face({workRow(u"e"_s, WorkKind::ended(true)), workRow(u"f"_s, WorkKind::ended(false))});
    EXPECT_EQ(failed.symbol, u"exclamationmark");
    EXPECT_EQ(failed.symbolTone, u"warning");
    EXPECT_FALSE(failed.troubleDot) << "no dot without running work";

    // The stuck row lights the dot but is not part of the count, so three rows read "2". A goal of
    // 0 out of 0 has no progress and neither has the work row, so the arc turns with a fixed
    // length instead of showing a share.
    const WorkBubble::Face busy = WorkBubble::face(
        {workRow(u"a"_s, WorkKind::work()), workRow(u"b"_s, WorkKind::goal(0, 0)), workRow(u"s"_s, WorkKind::stuck())});
    EXPECT_EQ(busy.count, u"2");
    EXPECT_EQ(busy.arc, WorkBubble::Arc::turning);
    EXPECT_DOUBLE_EQ(busy.arcEnd, 0.22);
    EXPECT_TRUE(busy.troubleDot);
    EXPECT_EQ(busy.tooltip, u"2 running — tap to see each");
    EXPECT_EQ(busy.headerCount, u"2 running");

    // 1 of 1000 is 0.001, which is raised to the smallest arc of 0.02.
    const WorkBubble::Face barely =
        WorkBubble::face({counted(workRow(u"a"_s, WorkKind::work()), 1, 1000, std::nullopt)});
    EXPECT_EQ(barely.arc, WorkBubble::Arc::progress);
    EXPECT_DOUBLE_EQ(barely.arcEnd, 0.02) << "a sliver of progress still shows";
}

// The icon of a work row is its provider's when it has one, and otherwise a pulsing symbol. An
// ended row is judged by how it ended: only a bad ending gets the warning colour and the
// exclamation mark.
TEST(WorkBubbleRows, IconsColoursAndButtons) {
    WorkRow branded = workRow(u"w"_s, WorkKind::work());
    branded.provider = ProviderKind::claude;
    EXPECT_EQ(WorkBubble::icon(branded).provider, ProviderKind(ProviderKind::claude).rawValue());
    EXPECT_TRUE(WorkBubble::icon(workRow(u"w"_s, WorkKind::work())).pulse);
    EXPECT_EQ(WorkBubble::icon(workRow(u"g"_s, WorkKind::goal(1, 2))).symbol, u"flag.fill");
    EXPECT_EQ(WorkBubble::icon(workRow(u"h"_s, WorkKind::waiting())).symbol, u"hourglass");
    EXPECT_EQ(WorkBubble::icon(workRow(u"s"_s, WorkKind::stuck())).tone, u"warning");
    EXPECT_EQ(WorkBubble::icon(workRow(u"e"_s, WorkKind::ended(false))).symbol, u"exclamationmark.circle.fill");
    EXPECT_EQ(WorkBubble::icon(workRow(u"e"_s, WorkKind::ended(true))).symbol, u"checkmark.circle.fill");
    EXPECT_EQ(WorkBubble::icon(workRow(u"b"_s, WorkKind::back())).symbol, u"checkmark.circle.fill");
    EXPECT_EQ(WorkBubble::tone(WorkKind::ended(false)), u"warning");
    EXPECT_EQ(WorkBubble::tone(WorkKind::stuck()), u"warning");
    EXPECT_EQ(WorkBubble::tone(WorkKind::waiting()), u"muted");
    EXPECT_EQ(WorkBubble::tone(WorkKind::back()), u"success");

    // The stop button needs both a running kind and canStop; the same row without canStop, and a
    // stuck row with it, show none.
    WorkRow stoppable = workRow(u"w"_s, WorkKind::work());
    stoppable.canStop = true;
    EXPECT_TRUE(WorkBubble::showsStop(stoppable));
    EXPECT_FALSE(WorkBubble::showsPutAway(stoppable)) << "running work is never put away";
    EXPECT_FALSE(WorkBubble::showsStop(workRow(u"w"_s, WorkKind::work())));
    // A running goal can offer both buttons at once. The kind alone does not decide about putting
    // away: goal-7 offers it, plan-7, also a goal at 1 of 3, does not.
    WorkRow goal = workRow(u"goal-7"_s, WorkKind::goal(1, 3));
    goal.canStop = true;
    EXPECT_TRUE(WorkBubble::showsStop(goal));
    EXPECT_TRUE(WorkBubble::showsPutAway(goal));
    EXPECT_FALSE(WorkBubble::showsPutAway(workRow(u"plan-7"_s, WorkKind::goal(1, 3))));
    WorkRow stuck = workRow(u"s"_s, WorkKind::stuck());
    stuck.canStop = true;
    EXPECT_FALSE(WorkBubble::showsStop(stuck)) << "only running work is stopped";
    EXPECT_TRUE(WorkBubble::showsPutAway(stuck));
    // Stored with its time this id would read as three pieces, which hidden() ignores, so the row
    // would never go away.
    EXPECT_FALSE(WorkBubble::showsPutAway(workRow(u"a|b"_s, WorkKind::ended(true))))
        << "an id the hidden list cannot hold is not offered";

    // The age comes from lastSign and is rounded down: 125 seconds are "2m". The row's since is
    // ten minutes back, so using that instead would show.
    WorkRow told = workRow(u"e"_s, WorkKind::ended(true));
    told.lastSign = bubbleNow.addSecs(-125);
    told.who = u"Codex"_s;
    told.history = u"read 4 files"_s;
    EXPECT_EQ(WorkBubble::status(told, bubbleNow), u"Reading the parser · ended 2m ago");
    // Without a stage the separator goes too, and the age stands alone.
    told.stage.clear();
    EXPECT_EQ(WorkBubble::status(told, bubbleNow), u"ended 2m ago");
    EXPECT_EQ(WorkBubble::statusHelp(told), u"Codex\nread 4 files");
}

namespace {

// A bubble's model over its own defaults file, on the manual clock.
struct Bubble {
    // The order of the members matters. Each is built from the one before it, folder, file,
    // defaults, model, and they are destroyed the other way round, so the model is gone before its
    // defaults and the defaults before their folder.
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    QString file = folder.filePath(u"Tavro.conf"_s);
    platform::Defaults defaults{file};
    WorkBubbleModel model{defaults};
    QStringList dismissed;

    Bubble() {
        clock.setNow(bubbleNow);
        // The callback looks in the defaults themselves, not in the model, so it proves that the
        // hidden entry was written before the host was told. It holds a pointer to this object,
        // which must stay where it was built.
        model.setDismiss([this](const WorkRow& row) {
            EXPECT_TRUE(WorkBubble::hidden(defaults.string(u"helvane.deck.hidden"_s), clock.now()).contains(row.id))
                << "hidden before the host hears of it";
            dismissed.append(row.id);
        });
    }

    // The entries are a flat list that holds more than cards, so the others are skipped here; what
    // is left is the order the user sees.
    QStringList cardIds() const {
        QStringList ids;
        for (const KeyedEntries::Entry& entry : model.entries()->entries()) {
            if (entry.fields.value(u"kind"_s).toString() == u"card") {
                ids.append(entry.fields.value(u"id"_s).toString());
            }
        }
        return ids;
    }
};

}  // namespace

TEST(WorkBubbleModel, APutAwayRowLeavesAtOnceAndComesBackAfterTwoDays) {
    Bubble bubble;
    bubble.model.setRows(
        {workRow(u"done-1"_s, WorkKind::ended(true), u"Site"_s), workRow(u"w"_s, WorkKind::work(), u"Site"_s)});
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"done-1"_s, u"w"_s}));
    // setRows is not called again in this test: the model keeps the host's rows and filters them
    // anew, which is why the row can come back later without the host's help.
    bubble.model.putAway(u"done-1"_s);
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"w"_s})) << "even though the host still passes the row";
    EXPECT_EQ(bubble.dismissed, (QStringList{u"done-1"_s}));
    EXPECT_EQ(bubble.defaults.string(u"helvane.deck.hidden"_s), u"done-1|%1"_s.arg(bubbleNow.toSecsSinceEpoch()));

    // One second short of the 48 hours the row stays hidden even when the list is evaluated again.
    bubble.clock.setNow(bubbleNow.addSecs(172'799));
    bubble.model.refresh();
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"w"_s}));
    bubble.clock.setNow(bubbleNow.addSecs(172'800));
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"w"_s})) << "nothing schedules an evaluation";
    bubble.model.refresh();
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"done-1"_s, u"w"_s})) << "back at the first evaluation after 48 hours";
}

// Stopping passes the id to the host and changes nothing else: the card stays until the host
// passes other rows, and nothing is written to the hidden list.
TEST(WorkBubbleModel, StopOnlyAsksTheHost) {
    Bubble bubble;
    WorkRow running = workRow(u"w"_s, WorkKind::work());
    running.canStop = true;
    bubble.model.setRows({running});
    QStringList stopped;
    bubble.model.setStop([&](const QString& id) { stopped.append(id); });
    bubble.model.stop(u"w"_s);
    EXPECT_EQ(stopped, (QStringList{u"w"_s}));
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"w"_s})) << "the row follows the host's data";
    EXPECT_TRUE(bubble.defaults.string(u"helvane.deck.hidden"_s).isEmpty());
    // Index 1 is the only card; the entry at 0 comes before it and is not a card.
    EXPECT_TRUE(bubble.model.entries()->entries().value(1).fields.value(u"showsStop"_s).toBool());
}

// Both models stand on the same defaults and the same key, so each must react when the other
// writes. Unlike the mere passing of time, a write needs no call to refresh().
TEST(WorkBubbleModel, TheDeckAndTheBubbleHideTheSameRows) {
    Bubble bubble;
    LiveDeckModel deck(bubble.defaults);
    const QList<WorkRow> rows{workRow(u"from-deck"_s, WorkKind::ended(true)),
                              workRow(u"from-bubble"_s, WorkKind::back())};
    deck.setRows(rows);
    bubble.model.setRows(rows);
    // The deck names its row with a prefix, while the bubble takes the bare id. What is stored
    // must be the bare id, or the bubble would not find its row.
    deck.hide(u"0:from-deck"_s);
    EXPECT_EQ(bubble.cardIds(), (QStringList{u"from-bubble"_s})) << "a write tells every view of the key";
    bubble.model.putAway(u"from-bubble"_s);
    EXPECT_TRUE(deck.visible().isEmpty());
    EXPECT_TRUE(bubble.model.empty());
    EXPECT_EQ(bubble.model.accessibleLabel(), u"Work, 0 running");
}

TEST(WorkBubbleModel, ARowPutAwayStaysHiddenInANewProgram) {
    Bubble bubble;
    bubble.model.setRows({workRow(u"done-1"_s, WorkKind::ended(true))});
    bubble.model.putAway(u"done-1"_s);
    // The marker lets the child prove that it opened this file and not an empty one; the flush
    // puts both the marker and the hidden entry on disk before the child starts.
    bubble.defaults.set(u"test.marker"_s, 1);
    ASSERT_TRUE(bubble.defaults.flush());
    // Starts this same test program again with the clock set the given number of seconds after
    // bubbleNow. The result is its exit code, or -1 after a crash, so that a crash is not taken
    // for the 1 of a failed check.
    const auto run = [&](qint64 later) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TAVRO_BUBBLE_DEFAULTS"_s, bubble.file);
        environment.insert(u"TAVRO_BUBBLE_NOW"_s, QString::number(bubbleNow.toSecsSinceEpoch() + later));
        environment.remove(u"GTEST_FILTER"_s);
        child.setProcessEnvironment(environment);
        // Its report (a failed check on purpose) stays out of this one's.
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        // The child test is marked disabled so that a normal run skips it, and it needs the extra
        // flag to run at all.
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_also_run_disabled_tests"_s, u"--gtest_filter=WorkBubbleInANewProgram.*"_s});
        // The wait keeps the event loop running, so the process object can notice the end of the
        // child.
        testsupport::runUntil([&] { return child.state() == QProcess::NotRunning; }, 60s);
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    };
    EXPECT_EQ(run(60), 1) << "the new program sees the row hidden (its check fails as asked)";
    // The same file now gives 0, which also shows that the marker check passes and that the 1
    // before came from the hidden row.
    EXPECT_EQ(run(172'800), 0) << "and 48 hours later it shows again";
}

// Run by the test above in a program of its own: passes when the row shows.
TEST(WorkBubbleInANewProgram, DISABLED_TheRowShows) {
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::fromSecsSinceEpoch(qEnvironmentVariable("TAVRO_BUBBLE_NOW").toLongLong(), Qt::UTC));
    platform::Defaults defaults(qEnvironmentVariable("TAVRO_BUBBLE_DEFAULTS"));
    ASSERT_EQ(defaults.integer(u"test.marker"_s), 1) << "the file the first program wrote";
    WorkBubbleModel model(defaults);
    // The row is passed in afresh, so only the entry read from the file can keep it from showing.
    model.setRows({workRow(u"done-1"_s, WorkKind::ended(true))});
    EXPECT_EQ(model.visible().size(), 1);
}
