// The live deck's rows from the shell's items and results: the silence rule
// at its boundary, the stage texts, the goal rule, the filtered ids and
// states, the rank order, the results that come back, and the age, ago and
// fraction tables.

#include "HelvaneUI/activity/LiveDeck.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = LiveDeck::Row::Kind;

namespace {

// A fixed moment in UTC, so the ages and limits below depend neither on the machine's clock nor on
// its time zone.
const QDateTime deckNow = QDateTime(QDate(2025, 6, 2), QTime(15, 0), Qt::UTC);

// Working for 10 minutes unless told otherwise. The silence limit, last sign, detail and goal
// counts keep their defaults, and each test sets just the ones its rule reads.
NowItem item(const char* id, NowItem::State state, qint64 startedSecondsAgo = 600) {
    NowItem made;
    made.id = QString::fromLatin1(id);
    made.who = u"Codex"_s;
    made.title = u"Task "_s + made.id;
    made.state = std::move(state);
    made.since = deckNow.addSecs(-startedSecondsAgo);
    return made;
}

// A negative age puts the result in the future. The summary starts with a Markdown heading so that
// tests can see the mark removed from the stage text.
LiveResult result(const char* id, qint64 createdSecondsAgo, bool unread = true) {
    LiveResult made;
    made.id = QString::fromLatin1(id);
    made.title = u"Result "_s + made.id;
    made.summary = u"# Done\n\nThe parser is in."_s;
    made.projectName = u"Billing"_s;
    made.adapter = u"Claude"_s;
    made.createdAt = deckNow.addSecs(-createdSecondsAgo);
    made.unread = unread;
    return made;
}

QStringList deckRowIds(const QList<LiveDeck::Row>& rows) {
    QStringList ids;
    for (const LiveDeck::Row& row : rows) {
        ids.append(row.id);
    }
    return ids;
}

// The count is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value. When there is no row, value(0) gives a default one, so the caller's checks fail without
// reading past the list.
LiveDeck::Row only(const NowItem& given) {
    const QList<LiveDeck::Row> rows = LiveDeck::rows({given}, {}, deckNow);
    EXPECT_EQ(rows.size(), 1);
    return rows.value(0);
}

}  // namespace

TEST(LiveDeckRows, SilentAfterItsLimitFromTheLastSignOrTheStart) {
    NowItem quiet = item("a", NowItem::State::working());
    quiet.silentAfter = 300;
    // One second on either side of the limit of 300 s. At 301 s the item is stuck, and the text
    // counts whole minutes, hence 5m.
    quiet.lastSign = deckNow.addSecs(-299);
    EXPECT_EQ(only(quiet).kind, Kind::work());
    quiet.lastSign = deckNow.addSecs(-301);
    EXPECT_EQ(only(quiet).kind, Kind::stuck());
    EXPECT_EQ(only(quiet).stage, u"No update for 5m"_s);
    // The first line is the latest step and goes into the stage; what follows it becomes the
    // history, blank line included.
    quiet.detail = u"Writing tests\nstep two\n\nstep four"_s;
    EXPECT_EQ(only(quiet).stage, u"No update for 5m · last: Writing tests"_s);
    EXPECT_EQ(only(quiet).history, u"step two\n\nstep four"_s) << "empty pieces kept";
    // Without a last sign the start counts, for the rule and the text.
    NowItem unsigned_ = item("b", NowItem::State::working(), 3725);
    unsigned_.silentAfter = 300;
    // 3725 s is 1 h, 2 min and 5 s, and the odd seconds are dropped.
    EXPECT_EQ(only(unsigned_).stage, u"No update for 1h 2m"_s);
    // A state that is already silent needs no limit to be passed, so the text can report less than
    // a minute as 0m.
    NowItem given = item("c", NowItem::State::silent(), 30);
    EXPECT_EQ(only(given).stage, u"No update for 0m"_s);
}

TEST(LiveDeckRows, StagesGoalsAndTheStoppedSuffix) {
    NowItem goal = item("goal-a", NowItem::State::working());
    goal.done = 2;
    goal.total = 0;
    EXPECT_EQ(only(goal).kind, Kind::work()) << "a total of 0 is no goal";
    // The item names Codex, but a row with a goal id leaves its name out; the last check of this
    // test shows a plain item keeping it.
    EXPECT_EQ(only(goal).who, QString());
    goal.total = 5;
    EXPECT_EQ(only(goal).kind, Kind::goal(2, 5));
    NowItem stopped = item("s", NowItem::State::stopped(u"Crashed while Writing tests"_s));
    stopped.detail = u"Writing tests\nmore"_s;
    // The reason already contains the latest step, so it is not repeated as a suffix. With a small
    // w the texts no longer match, and the suffix appears.
    EXPECT_EQ(only(stopped).stage, u"Crashed while Writing tests"_s);
    EXPECT_EQ(only(stopped).history, u"more"_s);
    stopped.state = NowItem::State::stopped(u"Crashed while writing tests"_s);
    EXPECT_EQ(only(stopped).stage, u"Crashed while writing tests · last: Writing tests"_s) << "case-sensitive";
    EXPECT_EQ(only(stopped).kind, Kind::stuck());
    // The id decides here: with the prefix watch- the same stopped item is no longer stuck but has
    // ended without success.
    stopped.id = u"watch-s"_s;
    EXPECT_EQ(only(stopped).kind, Kind::ended(false));
    EXPECT_EQ(only(item("w", NowItem::State::waitingOn(u"Ben"_s))).stage, u"Waiting on Ben"_s);
    EXPECT_EQ(only(item("w", NowItem::State::working())).who, u"Codex"_s);
}

TEST(LiveDeckRows, WhatGivesNoRow) {
    // Two items are dropped for their ids, although they are working, and two for their states. A
    // finished item does get a row when its id starts with watch-, as the last check shows.
    const QList<NowItem> none = {item("done-a", NowItem::State::working()), item("turn", NowItem::State::working()),
                                 item("x", NowItem::State::waitingForYou(u"ok"_s)), item("y", NowItem::State::done())};
    EXPECT_TRUE(LiveDeck::rows(none, {}, deckNow).isEmpty());
    EXPECT_EQ(only(item("watch-y", NowItem::State::done())).kind, Kind::ended(true));
}

TEST(LiveDeckRows, GoalsThenStuckThenWorkThenEndedThenResults) {
    NowItem goal = item("goal-g", NowItem::State::working());
    goal.done = 1;
    goal.total = 3;
    const QList<NowItem> items = {item("work-1", NowItem::State::working()), goal,
                                  item("stuck", NowItem::State::stopped(u"Broke"_s)),
                                  item("watch-ok", NowItem::State::done()), item("work-2", NowItem::State::working())};
    // The read result is dropped, and so is the old one, at exactly 43,200 s or 12 h. One dated a
    // minute ahead stays. The three left keep the order given, which is not that of their ages: 1,
    // -60 and 5 s.
    const QList<LiveResult> results = {result("read", 10, false), result("old", 43'200), result("fresh", 1),
                                       result("future", -60), result("work-1", 5)};
    const QList<LiveDeck::Row> rows = LiveDeck::rows(items, results, deckNow);
    EXPECT_EQ(deckRowIds(rows), (QStringList{u"goal-g"_s, u"stuck"_s, u"work-1"_s, u"work-2"_s, u"watch-ok"_s,
                                             u"fresh"_s, u"future"_s, u"work-1"_s}))
        << "an item and a result may share an id";
    // Five item rows come first, so index 5 is the first result, the one named fresh.
    const LiveDeck::Row& back = rows[5];
    EXPECT_EQ(back.kind, Kind::back());
    EXPECT_EQ(back.provider, ProviderKind::claude) << "the adapter in lower case";
    EXPECT_EQ(back.stage, u"Done"_s);
    EXPECT_EQ(back.who, u"Billing"_s);
    EXPECT_EQ(back.project, u"Billing"_s);
    LiveResult unknown = result("u", 1);
    // An adapter that matches no provider gives none instead of a default, and an empty summary
    // gets a fixed text in its place.
    unknown.adapter = u"Someone"_s;
    unknown.summary = QString();
    const LiveDeck::Row nameless = LiveDeck::rows({}, {unknown}, deckNow).value(0);
    EXPECT_EQ(nameless.provider, std::nullopt);
    EXPECT_EQ(nameless.stage, u"Tap to see it"_s);
}

TEST(LiveDeckTimes, AgoAgeAndFraction) {
    struct AgoCase {
        qint64 secondsAgo;
        const char* text;
    };
    // Times in the future read as now, minutes are cut and not rounded (3599 s is 59m), and hours
    // run on past a day: 90,180 s is 25h 3m.
    const AgoCase agoCases[] = {{59, "now"},   {-300, "now"},   {60, "1m"},
                                {3599, "59m"}, {3600, "1h 0m"}, {90'180, "25h 3m"}};
    for (const AgoCase& c : agoCases) {
        EXPECT_EQ(LiveDeck::ago(deckNow.addSecs(-c.secondsAgo), deckNow), QString::fromLatin1(c.text)) << c.secondsAgo;
    }
    LiveDeck::Row row;
    row.since = deckNow.addSecs(-3600);
    struct AgeCase {
        Kind kind;
        std::optional<qint64> lastSignAgo;
        const char* text;
    };
    // The row started an hour ago. Ended and working rows count from the last sign when there is
    // one; goal and stuck rows show the hour even with a sign 30 s old.
    const AgeCase ageCases[] = {{Kind::ended(true), 30, "ended just now"},
                                {Kind::ended(false), std::nullopt, "ended 1h 0m ago"},
                                {Kind::work(), 600, "moved 10m ago"},
                                {Kind::work(), std::nullopt, "1h 0m"},
                                {Kind::goal(1, 2), 30, "1h 0m"},
                                {Kind::waiting(), std::nullopt, "1h 0m"},
                                {Kind::stuck(), 30, "1h 0m"}};
    for (const AgeCase& c : ageCases) {
        row.kind = c.kind;
        row.lastSign = c.lastSignAgo ? std::optional(deckNow.addSecs(-*c.lastSignAgo)) : std::nullopt;
        EXPECT_EQ(LiveDeck::age(row, deckNow), QString::fromLatin1(c.text)) << c.text;
    }
    row.kind = Kind::back();
    row.since = deckNow.addSecs(-30);
    EXPECT_EQ(LiveDeck::age(row, deckNow), u"back now"_s);
    // The last sign of 30 s ago is still set from the table's final case, so the 5m shows that a
    // returned result counts from its own time.
    row.since = deckNow.addSecs(-300);
    EXPECT_EQ(LiveDeck::age(row, deckNow), u"back 5m"_s);

    struct FractionCase {
        std::optional<qint64> done;
        std::optional<qint64> total;
        std::optional<double> pct;
        std::optional<double> fraction;
    };
    // A total above zero decides first: missing done counts as 0, 6 of 4 is held at 1, but -2 of 4
    // stays at -0.5. Otherwise the percentage is used, 40 giving 0.4 and 250 held at 1, and one of
    // zero or less gives no fraction.
    const FractionCase fractionCases[] = {
        {std::nullopt, 4, std::nullopt, 0.0}, {6, 4, std::nullopt, 1.0},
        {1, 4, std::nullopt, 0.25},           {-2, 4, std::nullopt, -0.5},
        {std::nullopt, 0, 250.0, 1.0},        {std::nullopt, std::nullopt, 40.0, 0.4},
        {3, std::nullopt, 0.0, std::nullopt}, {std::nullopt, std::nullopt, -5.0, std::nullopt}};
    for (const FractionCase& c : fractionCases) {
        LiveDeck::Row progress;
        progress.done = c.done;
        progress.total = c.total;
        progress.pct = c.pct;
        EXPECT_EQ(progress.fraction(), c.fraction);
    }
}
