// The record through which the result views hand decisions to their host,
// and where the sideways row comes to rest.

#include "HelvaneUI/results/ResultActions.h"
#include "HelvaneUI/results/ResultActionsValue.h"
#include "HelvaneUI/results/SidewaysRest.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Writes down what a record of callbacks is told, one string for a call, so a test can check order
// and arguments with a single list comparison. The callbacks from record() hold a pointer to this
// object, so it has to stay alive and in place for as long as a record made from it, or a copy of
// that record, may still be called.
struct Calls {
    QStringList heard;

    ResultActions record() {
        return {[this](QString id, qint64 version) { heard << u"approve %1 %2"_s.arg(id).arg(version); },
                [this](QString id) { heard << u"decline "_s + id; },
                [this](QString id) { heard << u"openSecure "_s + id; },
                [this](QString id) { heard << u"toggleReviewed "_s + id; }};
    }
};

// The id is fixed at "appr-1" and the version defaults to 7, and the strings expected further down
// are spelled out from these two values.
ApprovalCardData approval(bool secure, qint64 version = 7) {
    return ApprovalCardData(u"appr-1"_s, ApprovalCardData::Kind::payment, u"Renew"_s, u"Acme"_s, 2000, u"USD"_s,
                            std::nullopt, std::nullopt, u"billing"_s, std::nullopt, u"2026-11-28"_s, version, secure);
}

TEST(ResultActions, MembersNotGivenAreCallableDoNothingAndSaySo) {
    // The record is const on purpose: its members have to be callable through a const object as
    // well.
    const ResultActions none;
    none.approve(u"a"_s, 1);
    none.decline(u"a"_s);
    none.openSecure(u"a"_s);
    none.toggleReviewed(u"a"_s);
    EXPECT_FALSE(none.approve.given());
    EXPECT_FALSE(none.decline.given());
    EXPECT_FALSE(none.openSecure.given());
    EXPECT_FALSE(none.toggleReviewed.given());

    QStringList heard;
    ResultActions onlyApprove;
    onlyApprove.approve = [&heard](QString id, qint64 version) { heard << u"%1 %2"_s.arg(id).arg(version); };
    // These three calls come before approve, so a single entry in heard shows that a member left
    // unset does not fall through to the one that was set.
    onlyApprove.decline(u"x"_s);
    onlyApprove.openSecure(u"x"_s);
    onlyApprove.toggleReviewed(u"x"_s);
    onlyApprove.approve(u"plan-1"_s, 3);
    EXPECT_EQ(heard, QStringList{u"plan-1 3"_s});
    EXPECT_TRUE(onlyApprove.approve.given());
    EXPECT_FALSE(onlyApprove.decline.given());
}

TEST(ResultActions, ACopySharesItsCallbacksAndASetMemberChangesOnlyThatCopy) {
    Calls calls;
    const ResultActions first = calls.record();
    ResultActions copy = first;
    QStringList replaced;
    // Setting this member after copying must leave first alone: "d1" still reaches calls, while
    // "d2" goes to replaced.
    copy.decline = [&replaced](QString id) { replaced << id; };
    first.decline(u"d1"_s);
    copy.decline(u"d2"_s);
    copy.approve(u"a"_s, 2);
    EXPECT_EQ(calls.heard, (QStringList{u"decline d1"_s, u"approve a 2"_s}));
    EXPECT_EQ(replaced, QStringList{u"d2"_s});
}

TEST(ResultActionsValue, CallsTheHostWithTheShownPayloadsIdsAndVersions) {
    Calls calls;
    const ResultActionsValue value(calls.record());
    EXPECT_TRUE(value.canApprove() && value.canDecline() && value.canOpenSecure() && value.canToggleReviewed());
    // A version past 2^53 reaches the host exactly.
    const qint64 huge = std::numeric_limits<qint64>::max();
    value.approve(ResultPayloadValue({approval(false, huge)}));
    // A plan is approved with its own id and version, which gives "approve plan-9 4".
    value.approve(ResultPayloadValue({PlanData(u"plan-9"_s, 4, u"Plan"_s, {}, u""_s)}));
    value.decline(ResultPayloadValue({approval(false)}));
    value.openSecure(ResultPayloadValue({approval(true)}));
    // confirm chooses by the secure flag: a secure approval goes to openSecure, and the next one,
    // not secure, is approved with its version 7.
    value.confirm(ResultPayloadValue({approval(true)}));
    value.confirm(ResultPayloadValue({approval(false)}));
    value.toggleReviewed(u"draft-2"_s);
    // Another payload reaches nothing.
    value.approve(ResultPayloadValue({MetricData()}));
    // A plan can be approved but not declined, so this adds nothing to heard.
    value.decline(ResultPayloadValue({PlanData()}));
    EXPECT_EQ(calls.heard, (QStringList{u"approve appr-1 9223372036854775807"_s, u"approve plan-9 4"_s,
                                        u"decline appr-1"_s, u"openSecure appr-1"_s, u"openSecure appr-1"_s,
                                        u"approve appr-1 7"_s, u"toggleReviewed draft-2"_s}));

    const ResultActionsValue none;
    EXPECT_FALSE(none.canApprove() || none.canDecline() || none.canOpenSecure() || none.canToggleReviewed());
    none.approve(ResultPayloadValue({approval(false)}));
    EXPECT_EQ(none, ResultActionsValue());
    EXPECT_EQ(value, ResultActionsValue(value));
    // Each call of record() makes new callbacks, so two values that write to the same list still
    // differ, whereas a copy of a value is equal to it.
    EXPECT_FALSE(value == ResultActionsValue(calls.record()));
}

TEST(SidewaysRest, ComesToRestOnALeadingEdgeWithinReach) {
    // Cards 250 wide, 9 apart, in a view 400 wide: 4 cards, 1027 wide, so
    // the row scrolls 627 at most.
    const QList<double> edges = {0, 259, 518, 777};
    const double limit = 627;
    struct Case {
        double x;
        double rest;
    };
    // The halfway point between the first two edges is 129.5, so 120 falls back to 0 and 140 goes
    // on to 259. From 600 the end of the row at 627 is nearer than 518, and the edge at 777 can't
    // be reached. Positions outside 0 to 627 are brought back to the nearer end.
    for (const Case& c :
         QList<Case>{{0, 0}, {120, 0}, {140, 259}, {300, 259}, {400, 518}, {600, 627}, {700, 627}, {-30, 0}}) {
        EXPECT_EQ(sidewaysrest::nearest(c.x, edges, limit), c.rest) << c.x;
    }
    EXPECT_EQ(sidewaysrest::stepped(0, edges, limit, true), 259);
    EXPECT_EQ(sidewaysrest::stepped(259, edges, limit, true), 518);
    // The next edge would be 777, past the limit, so the last step forward stops at 627, and a
    // further one stays there.
    EXPECT_EQ(sidewaysrest::stepped(518, edges, limit, true), 627);
    EXPECT_EQ(sidewaysrest::stepped(627, edges, limit, true), 627);
    EXPECT_EQ(sidewaysrest::stepped(627, edges, limit, false), 518);
    // A position 0.3 past an edge counts as resting on it, so a step back goes to 0 and not to
    // 259, which would hardly move the row.
    EXPECT_EQ(sidewaysrest::stepped(259.3, edges, limit, false), 0);
    EXPECT_EQ(sidewaysrest::stepped(0, edges, limit, false), 0);
    // A row narrower than its view, or empty, rests at 0.
    EXPECT_EQ(sidewaysrest::nearest(40, edges, -200), 0);
    EXPECT_EQ(sidewaysrest::stepped(0, {}, 0, true), 0);
}

}  // namespace
