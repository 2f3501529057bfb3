// The rules every live surface shares: the silent rule at its boundary,
// the order of states, a goal's step line, the working count and the
// summary, and the reader of a board's goal line.

#include "HelvaneUI/shell/NowItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Case = NowItem::State::Case;

namespace {

// The fixed "now" handed to every time-dependent call below, so results don't depend on the clock
// and a boundary can be tested to the millisecond.
const QDateTime noon = QDateTime(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

// Leaves `silentAfter`, `lastSign`, `done` and `total` as `NowItem` sets them; tests assign what
// they need. `since` is an hour before `noon`, so a working item given a shorter `silentAfter` and
// no `lastSign` is already silent at `noon`.
NowItem item(QString id, NowItem::State state) {
    NowItem made;
    made.id = std::move(id);
    made.who = u"Grace"_s;
    made.title = u"Review"_s;
    made.state = std::move(state);
    made.since = noon.addSecs(-3600);
    return made;
}

}  // namespace

TEST(NowItemRules, SilentStrictlyAfterSilentAfterFromTheLastSignOrSince) {
    NowItem working = item(u"a"_s, NowItem::State::working());
    working.silentAfter = 600;
    // Exactly 600 seconds of quiet still counts as working; one more millisecond makes it silent.
    working.lastSign = noon.addSecs(-600);
    EXPECT_EQ(working.at(noon).state.kind, Case::working);
    EXPECT_EQ(working.at(noon.addMSecs(1)).state.kind, Case::silent);
    // `at` returns a changed copy: the state differs, while the id and last sign carry over.
    const NowItem quiet = working.at(noon.addMSecs(1));
    EXPECT_EQ(quiet.id, working.id);
    EXPECT_EQ(quiet.lastSign, working.lastSign);
    // With no last sign, the quiet time is measured from `since`, with the same strict boundary.
    working.lastSign.reset();
    working.since = noon.addSecs(-600);
    EXPECT_EQ(working.at(noon).state.kind, Case::working);
    EXPECT_EQ(working.at(noon.addMSecs(1)).state.kind, Case::silent);
    working.lastSign = noon.addSecs(30);
    EXPECT_EQ(working.at(noon).state.kind, Case::working) << "a future sign";
    // No `silentAfter` is set here, so even three years without a sign leave the item unchanged.
    NowItem endless = item(u"b"_s, NowItem::State::working());
    endless.since = noon.addYears(-3);
    EXPECT_EQ(endless.at(noon), endless);
    // These states don't turn silent by age: `since` lies 3600 seconds back against a limit of 1,
    // yet the whole item compares equal.
    for (const NowItem::State& state : {NowItem::State::waitingForYou(u"x"_s), NowItem::State::stopped(u"x"_s),
                                        NowItem::State::done(), NowItem::State::silent()}) {
        NowItem other = item(u"c"_s, state);
        other.silentAfter = 1;
        EXPECT_EQ(other.at(noon), other);
    }
}

TEST(NowItemRules, RanksWithGoalsFirstWhateverTheirState) {
    struct Row {
        const char* id;
        NowItem::State state;
        int rank;
    };
    // The `goal-` prefix is case-sensitive: `Goal-3` ranks 4 like other finished items, while
    // `goal-1`, also done, gets -1. Stopped and silent share rank 1.
    const Row rows[] = {
        {"goal-1", NowItem::State::done(), -1},
        {"goal-2", NowItem::State::working(), -1},
        {"a", NowItem::State::waitingForYou(u"ok"_s), 0},
        {"b", NowItem::State::stopped(u"why"_s), 1},
        {"c", NowItem::State::silent(), 1},
        {"d", NowItem::State::working(), 2},
        {"e", NowItem::State::waitingOn(u"Bo"_s), 3},
        {"f", NowItem::State::done(), 4},
        {"Goal-3", NowItem::State::done(), 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(item(QString::fromLatin1(row.id), row.state).rank(), row.rank) << row.id;
    }
}

TEST(NowItemRules, StepLinesOfGoalsWithATotal) {
    struct Row {
        const char* id;
        std::optional<qint64> done;
        std::optional<qint64> total;
        std::optional<QString> line;
    };
    // A line needs the lowercase prefix, both numbers and a total other than zero. Done isn't
    // capped at the total, so 7 of 5 reads "7/5 steps".
    const Row rows[] = {
        {"goal-1", 2, 5, u"2/5 steps"_s},
        {"goal-1", 7, 5, u"7/5 steps"_s},
        {"goal-1", 0, 0, std::nullopt},
        {"goal-1", 2, std::nullopt, std::nullopt},
        {"goal-1", std::nullopt, 5, std::nullopt},
        {"Goal-1", 2, 5, std::nullopt},
        {"a", 2, 5, std::nullopt},
    };
    for (const Row& row : rows) {
        NowItem goal = item(QString::fromLatin1(row.id), NowItem::State::working());
        goal.done = row.done;
        goal.total = row.total;
        EXPECT_EQ(goal.stepsLine(), row.line) << row.id;
    }
}

TEST(NowItemRules, CountsAndTheSummary) {
    // Stored as working, but its `since` is 3600 seconds old against a limit of 60, so counting at
    // `noon` must treat it as silent.
    NowItem goingQuiet = item(u"q"_s, NowItem::State::working());
    goingQuiet.silentAfter = 60;
    const QList<NowItem> items = {
        item(u"goal-1"_s, NowItem::State::working()),
        item(u"goal-2"_s, NowItem::State::waitingForYou(u"approve"_s)),
        item(u"a"_s, NowItem::State::stopped(u"crash"_s)),
        goingQuiet,
        item(u"b"_s, NowItem::State::working()),
        item(u"c"_s, NowItem::State::working()),
        item(u"d"_s, NowItem::State::working()),
        item(u"e"_s, NowItem::State::done()),
    };
    EXPECT_EQ(NowItem::workingCount(items, noon), 3) << "goals and the silent item left out";
    // Goals are left out of the working count but not of "needs you", which here is `goal-2`.
    // Stuck joins the stopped `a` with the silent `q`; the finished `e` appears nowhere.
    EXPECT_EQ(NowItem::summary(items, noon), u"1 needs you · 2 stuck · 3 working"_s);
    // Nothing to report gives no value rather than an empty string.
    EXPECT_EQ(NowItem::summary({}, noon), std::nullopt);
    EXPECT_EQ(NowItem::summary({item(u"x"_s, NowItem::State::done())}, noon), std::nullopt);
    EXPECT_EQ(
        NowItem::summary({item(u"x"_s, NowItem::State::silent()), item(u"y"_s, NowItem::State::stopped(u""_s))}, noon),
        u"2 stuck"_s);
    EXPECT_EQ(NowItem::summary({item(u"x"_s, NowItem::State::waitingOn(u"Bo"_s))}, noon), u"1 waiting"_s);
}

TEST(NowItemRules, BoardGoalLines) {
    using Steps = QList<NowItem::Step>;
    // An empty `goal` means the line is not a goal line; a pair with no steps is a goal whose
    // steps are absent or unreadable.
    struct Row {
        const char* line;
        std::optional<std::pair<QString, Steps>> goal;
    };
    // A step is a whole number, a space, then text split at its last colon, so "1 Deploy: eu:
    // blocked" gives "Deploy: eu" and "blocked". Signed numbers pass, but one beyond the 64-bit
    // range drops its step. Bad steps are skipped without losing their neighbours. The title ends
    // at the first dash, so in "A — B — 1 C: d" the rest starts with "B" and yields no step.
    const Row rows[] = {
        {"goal: Ship — 1 Build: done", std::nullopt},
        {"Goal: Ship it", std::pair(u"Ship it"_s, Steps())},
        {"Goal: ", std::pair(QString(), Steps())},
        {"Goal: Ship — nothing here", std::pair(u"Ship"_s, Steps())},
        {"Goal: Ship — 1 Build: done; 2 Test: running; x Lint: no; 3: bad; 4 Docs; 5 ",
         std::pair(u"Ship"_s, Steps{{u"Build"_s, u"done"_s}, {u"Test"_s, u"running"_s}})},
        {"Goal: Ship — 1 Deploy: eu: blocked", std::pair(u"Ship"_s, Steps{{u"Deploy: eu"_s, u"blocked"_s}})},
        {"Goal: Ship — +3 Up: a; -3 Down: b; 3Glued: c",
         std::pair(u"Ship"_s, Steps{{u"Up"_s, u"a"_s}, {u"Down"_s, u"b"_s}})},
        {"Goal: Ship — 9223372036854775807 Max: ok; 9223372036854775808 Over: no; - Sign: no",
         std::pair(u"Ship"_s, Steps{{u"Max"_s, u"ok"_s}})},
        {"Goal: Ship —   1  Two  spaces: : ", std::pair(u"Ship"_s, Steps{{u" Two  spaces: "_s, QString()}})},
        {"Goal: A — B — 1 C: d", std::pair(u"A"_s, Steps())},
    };
    for (const Row& row : rows) {
        // The dash is not ASCII, so the line must be decoded as UTF-8; Latin-1, enough for the ids
        // above, would garble it.
        EXPECT_EQ(NowItem::boardGoal(QString::fromUtf8(row.line)), row.goal) << row.line;
    }
}
