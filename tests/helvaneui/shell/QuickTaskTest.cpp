// A quick to-do: its due label, whether it is overdue, when to remind, and
// its JSON form.

#include "HelvaneUI/shell/QuickTask.h"

#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using State = QuickTask::State;

// Checks QuickTask against instants, labels and JSON written out by hand. The helpers build a
// task, or a JSON object, from literals, so a case states just the fields it is about. The label
// table passes in the current time, the calendar and the drawing zone, which keeps it apart from
// the host's settings. The reminder test goes the other way: it sets the host's zone and the
// shared clock first, then calls the forms that take no time. The JSON and state name tests go in
// both directions, reading and writing.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The due instant and allDay are separate optionals because an absent allDay and a false one are
// different values in a task, even though both mean a timed one. Id, text and creation time are
// fixed, so two tasks built with the same arguments hold the same values.
QuickTask task(std::optional<QDateTime> due, std::optional<bool> allDay, State state = State::captured) {
    QuickTask todo;
    todo.id = QStringLiteral("8c0f6f5e-2c1b-4d7e-9a53-2f3c1d0b7a64");
    todo.text = QStringLiteral("Call the bank");
    todo.createdAt = utc("2025-03-01T08:00:00.000Z");
    todo.state = state;
    todo.due = due;
    todo.allDay = allDay;
    return todo;
}

// Text that does not parse, or whose top level is no object, comes back as an empty object without
// failing here. A literal therefore has to be valid JSON for a row to test what it was written
// for.
QJsonObject taskJson(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// This calendar decides which day an instant belongs to in the label table. It stays UTC even in
// the rows that draw their label in another zone.
const DayCalendar utcCalendar{QByteArrayLiteral("UTC")};

}  // namespace

TEST(QuickTask, DueLabelsAndOverdue) {
    struct Row {
        const char* name;
        QuickTask todo;
        QDateTime now;
        // Affects the label alone; overdue() is not given it.
        QByteArray displayZone;
        std::optional<QString> label;
        bool overdue;
    };
    // The same midnight serves all-day and timed tasks, so in those rows allDay alone decides
    // between "Today" and "00:00".
    const QDateTime fifthDay = utc("2025-03-05T00:00:00Z");
    const QDateTime fifthAfternoon = utc("2025-03-05T14:30:00Z");
    const QByteArray inUtc = QByteArrayLiteral("UTC");
    // Rows sit on both sides of a limit. An all-day task due on the 5th is not overdue at 23:59
    // that day and is at 00:00 on the 6th; a task due at 14:30 is not overdue at 14:30 sharp but
    // is one millisecond later. A timed label drops the date on the due day itself. In the Tokyo
    // row the due time 23:30 UTC is drawn as 08:30 on the 6th and now is 09:10 there, yet the UTC
    // calendar sees the 5th and the 6th, so the date stays.
    const std::vector<Row> rows{
        {"no due", task(std::nullopt, true), utc("2025-03-05T12:00:00Z"), inUtc, std::nullopt, false},
        {"all day, today", task(fifthDay, true), utc("2025-03-05T12:00:00Z"), inUtc, QStringLiteral("Today"), false},
        {"all day, 23:59", task(fifthDay, true), utc("2025-03-05T23:59:00Z"), inUtc, QStringLiteral("Today"), false},
        {"all day, the next day", task(fifthDay, true), utc("2025-03-06T00:00:00Z"), inUtc, QStringLiteral("5 Mar"),
         true},
        {"all day, before", task(fifthDay, true), utc("2025-03-01T09:00:00Z"), inUtc, QStringLiteral("5 Mar"), false},
        {"timed, before it", task(fifthAfternoon, false), utc("2025-03-05T10:00:00Z"), inUtc, QStringLiteral("14:30"),
         false},
        {"timed, at it", task(fifthAfternoon, false), fifthAfternoon, inUtc, QStringLiteral("14:30"), false},
        {"timed, just after", task(fifthAfternoon, std::nullopt), fifthAfternoon.addMSecs(1), inUtc,
         QStringLiteral("14:30"), true},
        {"timed, another day", task(utc("2025-03-05T09:05:00Z"), false), utc("2025-03-07T09:00:00Z"), inUtc,
         QStringLiteral("5 Mar, 09:05"), true},
        {"timed at midnight", task(fifthDay, false), utc("2025-03-05T08:00:00Z"), inUtc, QStringLiteral("00:00"), true},
        {"timed at midnight, allDay absent", task(fifthDay, std::nullopt), utc("2025-03-04T08:00:00Z"), inUtc,
         QStringLiteral("5 Mar, 00:00"), false},
        {"done and past", task(fifthAfternoon, false, State::done), utc("2025-03-09T10:00:00Z"), inUtc,
         QStringLiteral("5 Mar, 14:30"), false},
        {"done all day and past", task(fifthDay, true, State::done), utc("2025-03-09T10:00:00Z"), inUtc,
         QStringLiteral("5 Mar"), false},
        {"proposed", task(fifthDay, true, State::proposed), utc("2025-03-06T00:00:00Z"), inUtc, QStringLiteral("5 Mar"),
         true},
        {"shared", task(fifthAfternoon, false, State::shared), utc("2025-03-05T15:00:00Z"), inUtc,
         QStringLiteral("14:30"), true},
        // The calendar says another day although Tokyo, where the label is
        // drawn, holds both on the 6th.
        {"across zones", task(utc("2025-03-05T23:30:00Z"), false), utc("2025-03-06T00:10:00Z"), "Asia/Tokyo",
         QStringLiteral("6 Mar, 08:30"), true},
        {"across zones, all day", task(utc("2025-03-05T23:30:00Z"), true), utc("2025-03-06T00:10:00Z"), "Asia/Tokyo",
         QStringLiteral("6 Mar"), true},
        {"an unknown zone draws in UTC", task(fifthAfternoon, false), utc("2025-03-05T10:00:00Z"), "Mars/Base",
         QStringLiteral("14:30"), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.todo.dueLabel(row.now, utcCalendar, row.displayZone), row.label) << row.name;
        EXPECT_EQ(row.todo.overdue(row.now, utcCalendar), row.overdue) << row.name;
    }
}

TEST(QuickTask, RemindersAndOverdueNowInTheHostsZoneOnTheSharedClock) {
    const testsupport::HostZone kolkata("Asia/Kolkata");
    // The instants below are worked out for UTC+5:30, so the test stops here if the calendar does
    // not report that zone.
    ASSERT_EQ(DayCalendar::current().timeZone, "Asia/Kolkata");
    testsupport::FakeClock clock;
    // Midnight of 5 March in Kolkata.
    const QDateTime fifth = utc("2025-03-04T18:30:00Z");
    clock.setNow(utc("2025-03-05T18:29:00Z"));  // 23:59 there
    const QuickTask allDay = task(fifth, true);
    // An all-day task reminds in the evening of its due day, not at the due instant: midnight plus
    // 18 hours, which is 12:30 UTC.
    EXPECT_EQ(allDay.remindAt(), utc("2025-03-05T12:30:00Z"));  // 18:00 there
    EXPECT_FALSE(allDay.overdue());
    // Midnight of 6 March in Kolkata, one minute on. The task is unchanged, so only the shared
    // clock can turn the answer.
    clock.setNow(utc("2025-03-05T18:30:00Z"));
    EXPECT_TRUE(allDay.overdue());
    EXPECT_FALSE(task(fifth, true, State::done).overdue());

    // A timed task reminds at its due instant, and an absent allDay counts as timed. Without a due
    // date there is no reminder, even when allDay is true.
    EXPECT_EQ(task(fifth, false).remindAt(), fifth);
    EXPECT_EQ(task(fifth, std::nullopt).remindAt(), fifth);
    EXPECT_EQ(task(std::nullopt, true).remindAt(), std::nullopt);
    EXPECT_FALSE(task(std::nullopt, true).overdue());
    // The due instant is still 4 March in UTC. "5 Mar" therefore shows that leaving out the
    // drawing zone draws in the host's zone.
    EXPECT_EQ(task(fifth, true).dueLabel(clock.now(), DayCalendar::current()), QStringLiteral("5 Mar"));
}

TEST(QuickTask, JsonWritesWhatIsPresentAndReadsOnlyWhatIsWellFormed) {
    // These four keys are the least a task needs; the rows below drop them one at a time and
    // expect a refusal.
    const QJsonObject least = taskJson(R"({"id": "a", "text": "Buy milk", "createdAt": "2025-03-01T08:00:00Z",
                                          "state": "captured"})");
    const platform::Result<QuickTask> read = QuickTask::fromJson(least);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error().message);
    EXPECT_EQ(read->id, "a");
    EXPECT_EQ(read->createdAt, utc("2025-03-01T08:00:00Z"));
    EXPECT_EQ(read->projectId, std::nullopt);
    EXPECT_EQ(read->due, std::nullopt);
    EXPECT_EQ(read->remindedAt, std::nullopt);
    EXPECT_EQ(read->byAI, std::nullopt);
    EXPECT_EQ(read->allDay, std::nullopt);
    // Absent fields leave no key behind, and the time is written with three digits of milliseconds
    // though it was read without them.
    EXPECT_EQ(read->toJson(), taskJson(R"({"id": "a", "text": "Buy milk", "createdAt": "2025-03-01T08:00:00.000Z",
                                           "state": "captured"})"));

    QuickTask full = task(utc("2025-03-05T00:00:00Z"), false, State::shared);
    full.projectId = QStringLiteral("p1");
    full.projectName = QStringLiteral("Tavro");
    full.remindedAt = utc("2025-03-04T18:00:00.250Z");
    full.byAI = true;
    const QJsonObject written = full.toJson();
    // Objects compare without regard to key order, but a missing or an extra key fails. The false
    // allDay has to be written out, not dropped as if it were absent.
    EXPECT_EQ(written, taskJson(R"({"id": "8c0f6f5e-2c1b-4d7e-9a53-2f3c1d0b7a64", "text": "Call the bank",
        "projectId": "p1", "projectName": "Tavro", "createdAt": "2025-03-01T08:00:00.000Z", "state": "shared",
        "due": "2025-03-05T00:00:00.000Z", "remindedAt": "2025-03-04T18:00:00.250Z", "byAI": true,
        "allDay": false})"));
    EXPECT_EQ(QuickTask::fromJson(written), full);
    EXPECT_EQ(qHash(*QuickTask::fromJson(written)), qHash(full));
    QuickTask unticked = full;
    unticked.allDay = std::nullopt;
    EXPECT_NE(unticked, full) << "false and absent are kept apart";
    EXPECT_NE(qHash(unticked), qHash(full));

    struct Row {
        const char* json;
        bool reads;
    };
    // Unknown keys are ignored, and null in an optional field reads as absent, while null in a
    // required one is refused. A value of the wrong type is refused even in an optional field.
    // State names match by exact case, and createdAt needs a date, a time and a zone: "+03:00"
    // will do, "2025-03-01T08:00" will not.
    const std::vector<Row> rows{
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "colour": "red"})", true},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "projectId": null})", true},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "due": null})", true},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00.5+03:00", "state": "proposed"})", true},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "open"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "Done"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "byAI": "yes"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "allDay": 1})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "projectName": 4})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done", "due": "tomorrow"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00", "state": "done"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01", "state": "done"})", false},
        {R"({"id": null, "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done"})", false},
        {R"({"id": 7, "text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done"})", false},
        {R"({"text": "t", "createdAt": "2025-03-01T08:00:00Z", "state": "done"})", false},
        {R"({"id": "a", "createdAt": "2025-03-01T08:00:00Z", "state": "done"})", false},
        {R"({"id": "a", "text": "t", "state": "done"})", false},
        {R"({"id": "a", "text": "t", "createdAt": "2025-03-01T08:00:00Z"})", false},
    };
    for (const Row& row : rows) {
        const platform::Result<QuickTask> result = QuickTask::fromJson(taskJson(row.json));
        EXPECT_EQ(result.ok(), row.reads) << row.json;
        if (!result.ok()) {
            EXPECT_FALSE(result.error().message.isEmpty());
        }
    }
}

TEST(QuickTask, StatesByTheirNames) {
    // The list is written by hand, so a new state has to be added here to be covered.
    for (State state : {State::captured, State::proposed, State::shared, State::done}) {
        EXPECT_EQ(QuickTask::stateNamed(QuickTask::stateName(state)), state);
    }
    // The round trip above would also pass with two names swapped; this pins one spelling that
    // stored JSON depends on.
    EXPECT_EQ(QuickTask::stateName(State::proposed), "proposed");
    EXPECT_EQ(QuickTask::stateNamed(u"open"), std::nullopt);
}
