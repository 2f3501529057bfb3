/*
 * Checks the task states and their wire names, labels and groups, then the rules of
 * AgentTask::validate(), and last the JSON form and equality of a task. Validation and equality
 * rows change a fresh soundTask(), while the JSON tests assemble their documents from a shared
 * fragment or one literal. Decoding failures and validation failures are separate stages: the
 * decoder reports missing or mistyped keys, and validate() judges the values of a finished task.
 */
#include "HelvaneKit/contracts/AgentTask.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills the aggregate by position, so the values must follow the order of the members in
// AgentTask. The 0 is the version, and the four empty optionals are the dependencies, budget,
// currency and deadline. The result passes validate(), so a refusal in a test below comes from the
// change made there.
AgentTask soundTask() {
    return AgentTask{"t1",
                     "p1",
                     "Write the summary",
                     TaskState::queued,
                     DesiredState::running,
                     0,
                     "default",
                     {"a summary exists"},
                     std::nullopt,
                     std::nullopt,
                     std::nullopt,
                     std::nullopt};
}

TEST(TaskState, Table) {
    struct Row {
        TaskState state;
        const char* raw;
        QString label;
        bool active;
        bool waiting;
        bool terminal;
    };
    // Rows stand in the order of allCases(), because the loop pairs them by index. Each state
    // belongs to at most one group: four are active, four waiting, four terminal, and scheduled,
    // queued, paused and recovering belong to none. A paused or recovering task is therefore
    // neither active nor waiting. The label can differ from the name, as with RUNNING, shown as
    // "Working", and COMPLETED, shown as "Ready".
    const Row rows[] = {
        {TaskState::scheduled, "SCHEDULED", "Scheduled", false, false, false},
        {TaskState::queued, "QUEUED", "Queued", false, false, false},
        {TaskState::reserved, "RESERVED", "Reserved", true, false, false},
        {TaskState::dispatched, "DISPATCHED", "Dispatched", true, false, false},
        {TaskState::running, "RUNNING", "Working", true, false, false},
        {TaskState::validating, "VALIDATING", "Validating", true, false, false},
        {TaskState::completed, "COMPLETED", "Ready", false, false, true},
        {TaskState::waitingForDependency, "WAITING_FOR_DEPENDENCY", QString::fromUtf16(u"Waiting \u00B7 dependency"),
         false, true, false},
        {TaskState::waitingForDevice, "WAITING_FOR_DEVICE", QString::fromUtf16(u"Waiting \u00B7 device"), false, true,
         false},
        {TaskState::waitingForAuth, "WAITING_FOR_AUTH", "Needs sign-in", false, true, false},
        {TaskState::waitingForApproval, "WAITING_FOR_APPROVAL", "Needs approval", false, true, false},
        {TaskState::paused, "PAUSED", "Paused", false, false, false},
        {TaskState::recovering, "RECOVERING", "Recovering", false, false, false},
        {TaskState::failed, "FAILED", "Failed", false, false, true},
        {TaskState::cancelled, "CANCELLED", "Cancelled", false, false, true},
        {TaskState::expired, "EXPIRED", "Expired", false, false, true},
    };
    // Must stop the test on a mismatch, since the loop indexes allCases() by row number and could
    // otherwise read past its end. It also makes a newly added state fail until it has a row.
    ASSERT_EQ(TaskState::allCases().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(TaskState::allCases()[i], row.state);
        EXPECT_EQ(row.state.rawValue(), row.raw);
        EXPECT_EQ(TaskState::fromRawValue(QString::fromUtf8(row.raw)), row.state);
        EXPECT_EQ(row.state.displayLabel(), row.label);
        EXPECT_EQ(row.state.isActive(), row.active) << row.raw;
        EXPECT_EQ(row.state.isWaiting(), row.waiting) << row.raw;
        EXPECT_EQ(row.state.isTerminal(), row.terminal) << row.raw;
    }
    // Wire names match exactly, so lower case and a trailing space both give no state.
    EXPECT_EQ(TaskState::fromRawValue(u"running"), std::nullopt);
    EXPECT_EQ(TaskState::fromRawValue(u"RUNNING "), std::nullopt);
    // The explicit DesiredState turns the bare enumerator into the class type that the returned
    // optional holds.
    EXPECT_EQ(DesiredState::fromRawValue(u"PAUSED"), DesiredState(DesiredState::paused));
    EXPECT_EQ(DesiredState::fromRawValue(u"paused"), std::nullopt);
    EXPECT_EQ(DesiredState::allCases().size(), 3u);
}

TEST(AgentTask, ValidationMessagesInCheckOrder) {
    struct Row {
        const char* what;
        std::function<void(AgentTask&)> change;
        // A null pointer marks a row that must pass.
        const char* message;
    };
    // Rows with two faults fix which check speaks first: required fields before version, version
    // before acceptance, currency before budget. One empty entry makes the acceptance list fail
    // even though a good entry stands beside it. The currency "EUR" with a line break guards
    // against a pattern that ends in "$", which in Perl-style expressions also matches just before
    // a final newline. Budget and currency may each appear without the other.
    const Row rows[] = {
        {"sound", [](AgentTask&) {}, nullptr},
        {"empty id and bad version", [](AgentTask& t) { t.id.clear(), t.version = -1; }, "task: empty required field"},
        {"empty project", [](AgentTask& t) { t.projectId.clear(); }, "task: empty required field"},
        {"empty title", [](AgentTask& t) { t.title.clear(); }, "task: empty required field"},
        {"empty profile", [](AgentTask& t) { t.profile.clear(); }, "task: empty required field"},
        {"spaces are not empty", [](AgentTask& t) { t.title = QStringLiteral("  "); }, nullptr},
        {"version 0", [](AgentTask& t) { t.version = 0; }, nullptr},
        {"version -1 and no acceptance", [](AgentTask& t) { t.version = -1, t.acceptance.clear(); },
         "task: negative version"},
        {"no acceptance", [](AgentTask& t) { t.acceptance.clear(); }, "task: acceptance required"},
        {"empty acceptance entry", [](AgentTask& t) { t.acceptance.append(QString()); }, "task: acceptance required"},
        {"bad currency before bad budget", [](AgentTask& t) { t.currency = QStringLiteral("eur"), t.budgetMinor = -1; },
         "currency must be ISO 4217 uppercase"},
        {"currency with a line break", [](AgentTask& t) { t.currency = QStringLiteral("EUR\n"); },
         "currency must be ISO 4217 uppercase"},
        {"negative budget", [](AgentTask& t) { t.budgetMinor = -1; }, "task: negative budget"},
        {"budget 0", [](AgentTask& t) { t.budgetMinor = 0; }, nullptr},
        {"currency without budget", [](AgentTask& t) { t.currency = QStringLiteral("USD"); }, nullptr},
        {"budget without currency", [](AgentTask& t) { t.budgetMinor = 500; }, nullptr},
        {"empty dependency ids are not looked at", [](AgentTask& t) { t.dependencyIds = QStringList{QString()}; },
         nullptr},
        {"state and desired are not compared",
         [](AgentTask& t) { t.state = TaskState::completed, t.desiredState = DesiredState::paused; }, nullptr},
    };
    for (const Row& row : rows) {
        AgentTask task = soundTask();
        row.change(task);
        // Kept to show that validate() only reports and does not trim, fill in or otherwise alter
        // the task.
        const AgentTask before = task;
        const auto outcome = task.validate();
        EXPECT_EQ(task, before);
        if (row.message == nullptr) {
            // The streamed text is evaluated only when the check fails, so error() is not called
            // on a sound outcome.
            EXPECT_TRUE(outcome.ok()) << row.what << ": " << outcome.error().message.toStdString();
        } else {
            ASSERT_FALSE(outcome.ok()) << row.what;
            EXPECT_EQ(outcome.error().message, QString::fromUtf8(row.message)) << row.what;
        }
    }
}

TEST(AgentTask, JsonRoundTrip) {
    const QByteArray json =
        R"({"id":"t1","project_id":"p1","title":"a/b","state":"RUNNING","desired_state":"PAUSED",)"
        R"("version":7,"profile":"default","acceptance":["x"],"dependency_ids":["t0"],)"
        R"("budget_minor":1250,"currency":"EUR","deadline":"2026-01-01T00:00:00Z","extra":{"k":1}})";
    const auto task = HelvaneJSON::decoder().decode<AgentTask>(json);
    // Has to stop the test on failure, because the lines below read through the result.
    ASSERT_TRUE(task) << task.error().message.toStdString();
    EXPECT_EQ(task->state, TaskState::running);
    EXPECT_EQ(task->state.displayLabel(), QStringLiteral("Working"));
    EXPECT_EQ(task->desiredState, DesiredState::paused);
    EXPECT_EQ(task->budgetMinor, 1250);
    const auto written = HelvaneJSON::encoder().encode(*task);
    ASSERT_TRUE(written);
    // The expected text is exact, so it also pins the encoder's form: keys sorted by name, no
    // spaces, and the slash in "a/b" written with a backslash before it. The unknown "extra"
    // object from the input is gone.
    EXPECT_EQ(*written, R"({"acceptance":["x"],"budget_minor":1250,"currency":"EUR","deadline":"2026-01-01T00:00:00Z",)"
                        R"("dependency_ids":["t0"],"desired_state":"PAUSED","id":"t1","profile":"default",)"
                        R"("project_id":"p1","state":"RUNNING","title":"a\/b","version":7})");
}

TEST(AgentTask, MissingAndNullOptionalsAreAbsentAndNeverWritten) {
    // Left without its closing brace so that each use can add further keys before closing the
    // object.
    const QByteArray base = R"({"id":"t1","project_id":"p1","title":"T","state":"QUEUED","desired_state":"RUNNING",)"
                            R"("version":0,"profile":"p","acceptance":["x"])";
    const auto without = HelvaneJSON::decoder().decode<AgentTask>(base + "}");
    const auto withNull = HelvaneJSON::decoder().decode<AgentTask>(
        base + R"(,"dependency_ids":null,"budget_minor":null,"currency":null,"deadline":null})");
    ASSERT_TRUE(without);
    ASSERT_TRUE(withNull);
    EXPECT_EQ(*without, *withNull);
    EXPECT_EQ(qHash(*without), qHash(*withNull));
    // Missing dependencies stay absent and do not turn into an empty list.
    EXPECT_EQ(without->dependencyIds, std::nullopt);
    const auto written = HelvaneJSON::encoder().encode(*withNull);
    ASSERT_TRUE(written);
    // None of the texts in the document contains "null", so a hit could only come from an optional
    // written as null.
    EXPECT_FALSE(written->contains("null"));
    EXPECT_FALSE(written->contains("dependency_ids"));
}

TEST(AgentTask, DecodingFailures) {
    // Has neither braces nor the state and version keys; each row supplies those, and the loop
    // adds the braces.
    const QByteArray base = R"("id":"t1","project_id":"p1","title":"T","desired_state":"RUNNING","profile":"p",)"
                            R"("acceptance":["x"])";
    struct Row {
        QByteArray extra;
        const char* message;
    };
    // The version must be a JSON number with a whole value that fits qint64: text, true and 1.5
    // fail on the first count, 1e19 on the second. 9223372036854775808 is one more than the
    // largest qint64, and as a double it is the same number that the largest qint64 rounds to, so
    // a range test made after converting to double has to allow for that.
    const Row rows[] = {
        {R"("state":"QUEUED")", "task: key \"version\" is missing"},
        {R"("state":"QUEUED","version":null)", "task: key \"version\" is missing"},
        {R"("state":"queued","version":1)", "task: key \"state\" is not a task state"},
        {R"("state":"QUEUED","version":"1")", "task: key \"version\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":true)", "task: key \"version\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":1.5)", "task: key \"version\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":1e19)", "task: key \"version\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":9223372036854775808)", "task: key \"version\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":1,"budget_minor":"5")", "task: key \"budget_minor\" is not a 64-bit integer"},
        {R"("state":"QUEUED","version":1,"dependency_ids":[1])",
         "task: key \"dependency_ids\" holds something other than text"},
    };
    for (const Row& row : rows) {
        const auto task = HelvaneJSON::decoder().decode<AgentTask>("{" + base + "," + row.extra + "}");
        ASSERT_FALSE(task) << row.extra.toStdString();
        EXPECT_EQ(task.error().message, QString::fromUtf8(row.message));
    }
    // The value decides, not the spelling: 3.0 is whole and is read as 3.
    const auto whole = HelvaneJSON::decoder().decode<AgentTask>("{" + base + R"(,"state":"QUEUED","version":3.0})");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->version, 3);
    EXPECT_FALSE(HelvaneJSON::decoder().decode<AgentTask>("[]"));
}

TEST(AgentTask, CanonicallyEqualTextsAreEqualTasks) {
    AgentTask composed = soundTask();
    // One code point for the accented letter here, a plain e followed by a combining accent below.
    // The strings have four and five UTF-16 units, so QString's own comparison would call them
    // different; task equality and hashing must both treat the two spellings as the same text.
    composed.title = QString::fromUtf16(u"Caf\u00E9");
    AgentTask decomposed = soundTask();
    decomposed.title = QString::fromUtf16(u"Cafe\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    // Shows that the task comparison still notices other fields once the titles agree.
    decomposed.version = 1;
    EXPECT_NE(composed, decomposed);
}

}  // namespace
