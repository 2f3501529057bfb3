// The NOW list's texts: elapsed times and the status line of each state.

#include "HelvaneUI/shell/ActivityNow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QDateTime statusNoon = QDateTime(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

// The item started an hour before noon and has no detail, last sign or evidence; each test adds
// only what its line should show. A silent item without a last sign is therefore silent for "1h
// 0m".
NowItem nowItem(NowItem::State state) {
    NowItem made;
    made.id = u"a"_s;
    made.who = u"Grace"_s;
    made.title = u"Review"_s;
    made.state = std::move(state);
    made.since = statusNoon.addSecs(-3600);
    return made;
}

}  // namespace

// Fractions and leftover seconds are cut, not rounded: 59.9 gives "59s" and 3599 gives "59m".
// Hours do not roll over into days, so 90061 seconds are 25 hours and 61 seconds, "25h 1m".
// Negative, NaN and infinite input gives "0s". 1e300 stops at the largest signed 64-bit number of
// seconds, 9223372036854775807, which is 2562047788015215 hours with 1807 seconds left, hence 30
// minutes.
TEST(ActivityNowTexts, ElapsedTimes) {
    struct Row {
        double seconds;
        const char* text;
    };
    const Row rows[] = {{0, "0s"},
                        {59.9, "59s"},
                        {60, "1m"},
                        {3599, "59m"},
                        {3600, "1h 0m"},
                        {90061, "25h 1m"},
                        {-5, "0s"},
                        {std::nan(""), "0s"},
                        {std::numeric_limits<double>::infinity(), "0s"},
                        {1e300, "2562047788015215h 30m"}};
    for (const Row& row : rows) {
        EXPECT_EQ(ActivityNow::ago(row.seconds), QString::fromLatin1(row.text)) << row.seconds;
    }
}

TEST(ActivityNowTexts, TheStatusLineOfEachState) {
    NowItem waitingOn = nowItem(NowItem::State::waitingOn(u"Bo"_s));
    waitingOn.detail = u"the review"_s;
    NowItem active = nowItem(NowItem::State::working());
    // For a working item the detail takes the place of the word "Working", and the age is added
    // because a last sign is set: 300 seconds give "5m". A done item's detail replaces "Finished"
    // in the same way.
    active.detail = u"Writing tests"_s;
    active.lastSign = statusNoon.addSecs(-300);
    NowItem silent = nowItem(NowItem::State::silent());
    NowItem evidence = nowItem(NowItem::State::silent());
    // The silence is counted from the last sign when there is one, here 720 seconds or 12 minutes,
    // and the evidence replaces the sentence about having no process to check.
    evidence.lastSign = statusNoon.addSecs(-720);
    evidence.evidence = u"the process is gone"_s;
    NowItem finished = nowItem(NowItem::State::done());
    finished.detail = u"Merged"_s;
    struct Row {
        NowItem item;
        const char* line;
    };
    const Row rows[] = {
        {nowItem(NowItem::State::waitingForYou(u"approve deploy"_s)), "Waiting for you: approve deploy"},
        {nowItem(NowItem::State::waitingForYou(QString())), "Waiting for you: "},
        {nowItem(NowItem::State::waitingOn(u"Bo"_s)), "Waiting on Bo"},
        {waitingOn, "Waiting on Bo · the review"},
        {nowItem(NowItem::State::stopped(u"crashed"_s)), "Stopped: crashed"},
        {nowItem(NowItem::State::working()), "Working"},
        {active, "Writing tests · active 5m ago"},
        {silent, "No progress for 1h 0m — no process to check, so it may be stuck"},
        {evidence, "No progress for 12m — the process is gone"},
        {nowItem(NowItem::State::done()), "Finished"},
        {finished, "Merged"},
    };
    for (const Row& row : rows) {
        // The expected lines hold a middle dot and a long dash, so they must be read as UTF-8;
        // Latin-1 would turn each into several wrong characters.
        EXPECT_EQ(ActivityNow::line(row.item, statusNoon), QString::fromUtf8(row.line));
    }
}
