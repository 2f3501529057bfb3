/*
 * Checks how a Schedule and its nested Trigger travel as JSON, how the enumerations map to wire
 * names, and what counts as equal. The JSON rows are made by replacing or removing keys of one
 * sound document, soundSchedule, and comparing either the re-encoded result or the error text.
 * Decoding looks at presence and type and at enumeration names; it does not weigh one field
 * against another. Several messages depend on the order in which keys are read, so reordering the
 * reads in the decoder changes the results here.
 */
#include "HelvaneKit/contracts/Schedule.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// The grants stand out of alphabetical order, so a decoder or encoder that sorted them would be
// caught. The optional budget_minor, currency and deadline are left out, which makes this text
// also the expected output for rows that set them to null.
const QByteArray soundSchedule = R"({"id":"s1","project_id":"p1","enabled":true,"revision":3,"timezone":"UTC",
    "trigger":{"kind":"cron","expression":"0 9 * * 1"},"overlap":"queue","missed":"skip","max_parallel":1,
    "max_retries":2,"grant_ids":["g2","g1"]})";

TEST(Schedule, EnumerationsTravelByExactWireNames) {
    using Kind = Schedule::Trigger::Kind;
    // Compares order as well as content; the same order appears in the error text that lists the
    // allowed trigger kinds.
    EXPECT_EQ(WireEnum<Kind>::allCases(),
              (std::array{Kind::cron, Kind::once, Kind::event, Kind::threshold, Kind::idle}));
    // The wire name differs from the C++ name for this case, so the next lines check both
    // directions and then that the C++ spelling is refused.
    EXPECT_EQ(WireEnum<Schedule::Missed>::rawValue(Schedule::Missed::catchUpBounded), "catch_up_bounded");
    EXPECT_EQ(WireEnum<Schedule::Missed>::fromRawValue(u"catch_up_bounded"), Schedule::Missed::catchUpBounded);
    EXPECT_EQ(WireEnum<Schedule::Missed>::fromRawValue(u"catchUpBounded"), std::nullopt);
    // Matching is exact: neither letter case nor a trailing space is forgiven.
    EXPECT_EQ(WireEnum<Schedule::Overlap>::fromRawValue(u"Skip"), std::nullopt);
    EXPECT_EQ(WireEnum<Schedule::Overlap>::fromRawValue(u"skip "), std::nullopt);
}

TEST(Schedule, JsonTable) {
    // A fault inside the trigger is reported twice over: the outer message names the key "trigger"
    // and the inner message follows in brackets. The keys given to withKeys replace a whole
    // top-level value, not parts of it, which is why a trigger holding "expr" has no expression
    // left. A null optional equals a missing one, but a budget of 0 is kept and written. Two rows
    // with two faults each fix the reading order: id comes before enabled, and currency comes
    // before project_id.
    const RoundTripRow rows[] = {
        {"sound, grants kept in order", soundSchedule, soundSchedule},
        {"unknown keys dropped at both levels",
         withKeys(soundSchedule, R"({"extra":1,"trigger":{"kind":"once","expression":"","note":"x"}})"),
         withKeys(soundSchedule, R"({"trigger":{"kind":"once","expression":""}})")},
        {"'expr' in place of expression", withKeys(soundSchedule, R"({"trigger":{"kind":"cron","expr":"* * * * *"}})"),
         R"(error: schedule: key "trigger" is not sound (trigger: key "expression" is missing))"},
        {"trigger not an object", withKeys(soundSchedule, R"({"trigger":"cron"})"),
         R"(error: schedule: key "trigger" is not sound (trigger: expected a JSON object))"},
        {"trigger kind in capitals", withKeys(soundSchedule, R"({"trigger":{"kind":"Cron","expression":""}})"),
         R"(error: schedule: key "trigger" is not sound (trigger: key "kind" is not one of "cron", "once", "event", )"
         R"("threshold", "idle"))"},
        {"catch_up_bounded", withKeys(soundSchedule, R"({"missed":"catch_up_bounded"})"),
         withKeys(soundSchedule, R"({"missed":"catch_up_bounded"})")},
        {"catchUpBounded", withKeys(soundSchedule, R"({"missed":"catchUpBounded"})"),
         R"(error: schedule: key "missed" is not one of "skip", "catch_up_bounded")"},
        {"catch_up", withKeys(soundSchedule, R"({"missed":"catch_up"})"),
         R"(error: schedule: key "missed" is not one of "skip", "catch_up_bounded")"},
        {"overlap in capitals", withKeys(soundSchedule, R"({"overlap":"QUEUE"})"),
         R"(error: schedule: key "overlap" is not one of "skip", "queue", "allow")"},
        {"no grant_ids", without(soundSchedule, {"grant_ids"}), R"(error: schedule: key "grant_ids" is missing)"},
        {"empty grant_ids", withKeys(soundSchedule, R"({"grant_ids":[]})"),
         withKeys(soundSchedule, R"({"grant_ids":[]})")},
        {"a single text for grant_ids", withKeys(soundSchedule, R"({"grant_ids":"g1"})"),
         R"(error: schedule: key "grant_ids" is not a list)"},
        {"a number among the grants", withKeys(soundSchedule, R"({"grant_ids":["g1",2]})"),
         R"(error: schedule: key "grant_ids" holds something other than text)"},
        {"budget null", withKeys(soundSchedule, R"({"budget_minor":null,"currency":null,"deadline":null})"),
         soundSchedule},
        {"budget 0", withKeys(soundSchedule, R"({"budget_minor":0})"),
         withKeys(soundSchedule, R"({"budget_minor":0})")},
        {"budget as text", withKeys(soundSchedule, R"({"budget_minor":"5"})"),
         R"(error: schedule: key "budget_minor" is not a 64-bit integer)"},
        {"currency as a number", withKeys(soundSchedule, R"({"currency":978})"),
         R"(error: schedule: key "currency" is not a text)"},
        {"no tests across fields", withKeys(soundSchedule, R"({"budget_minor":-5,"overlap":"allow","max_parallel":0})"),
         withKeys(soundSchedule, R"({"budget_minor":-5,"overlap":"allow","max_parallel":0})")},
        {"enabled 1", withKeys(soundSchedule, R"({"enabled":1})"),
         R"(error: schedule: key "enabled" is not true or false)"},
        {"enabled 'true'", withKeys(soundSchedule, R"({"enabled":"true"})"),
         R"(error: schedule: key "enabled" is not true or false)"},
        {"empty texts decode", withKeys(soundSchedule, R"({"id":"","timezone":"","deadline":"tomorrow-ish"})"),
         withKeys(soundSchedule, R"({"id":"","timezone":"","deadline":"tomorrow-ish"})")},
        {"fractional revision", withKeys(soundSchedule, R"({"revision":3.5})"),
         R"(error: schedule: key "revision" is not a 64-bit integer)"},
        {"first failing key in reading order wins",
         without(withKeys(soundSchedule, R"({"enabled":"yes"})"), {"id", "project_id"}),
         R"(error: schedule: key "id" is missing)"},
        {"project_id read after the optionals", without(withKeys(soundSchedule, R"({"currency":1})"), {"project_id"}),
         R"(error: schedule: key "currency" is not a text)"},
    };
    expectRoundTrips<Schedule>(rows);
}

TEST(Schedule, ValuesAndEquality) {
    // Sets the budget to 0 so that the comparisons below can tell a zero budget from no budget.
    const Schedule schedule = decoded<Schedule>(withKeys(soundSchedule, R"({"budget_minor":0,"currency":"EUR"})"));
    EXPECT_EQ(schedule.trigger.kind, Schedule::Trigger::Kind::cron);
    EXPECT_EQ(schedule.trigger.expression, "0 9 * * 1");
    // The list keeps the order of the document, g2 first.
    EXPECT_EQ(schedule.grantIds, (QStringList{"g2", "g1"}));
    EXPECT_EQ(schedule.budgetMinor, 0);
    Schedule none = schedule;
    // An optional holding 0 and an empty one must not compare equal, or a schedule with a zero
    // budget would pass for one without a budget.
    none.budgetMinor.reset();
    EXPECT_NE(schedule, none);
    Schedule reordered = schedule;
    // Same grants, other order: equality treats the list as a sequence, not as a set.
    reordered.grantIds = {"g1", "g2"};
    EXPECT_NE(schedule, reordered);
    Schedule copy = schedule;
    EXPECT_EQ(copy, schedule);
    // Equal schedules must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(copy), qHash(schedule));
    // Changes only a member of the nested trigger, so the outer comparison has to reach into it.
    copy.trigger.kind = Schedule::Trigger::Kind::idle;
    EXPECT_NE(copy, schedule);
}

}  // namespace
