/*
 * Feeds numbered events to a ProjectProjection and checks both the answer of apply and the state
 * it leaves behind. A projection starts from a project id, the last number already applied and the
 * size of its window of remembered event ids. An event with a new id and the next number is
 * applied; others are answered as duplicate, stale, gap or rejected. Tests about numbering pass
 * explicit numbers, while tests about payloads mostly go through Stream, which does the numbering.
 */
#include "HelvaneKit/contracts/ProjectProjection.h"

#include <gtest/gtest.h>

namespace {

using Result = ProjectProjection::ApplyResult;
using Kind = ProjectProjection::ApplyResult::Kind;
using View = ProjectProjection::TaskView;

JSONValue text(const char* value) {
    return JSONValue::string(QString::fromUtf8(value));
}

// The fixed values are enough for a valid event, the empty fifth argument included;
// RejectionsComeFirst clears the actor to make one invalid. The default project matches the "p1"
// that most projections here are built with.
EventEnvelope event(const char* id, qint64 seq, const char* type, JSONValue::Object payload = {},
                    const char* project = "p1") {
    return EventEnvelope(QString::fromUtf8(id), QString::fromUtf8(project), seq, QString::fromUtf8(type), "", "actor",
                         "corr", std::nullopt, std::nullopt, std::move(payload));
}

// A missing task comes back as nullopt, so a comparison fails cleanly instead of reading through
// the end iterator. Callers that use -> rely on the task being there.
std::optional<View> view(const ProjectProjection& projection, const char* id) {
    const auto found = projection.tasks().constFind(QString::fromUtf8(id));
    if (found == projection.tasks().constEnd()) {
        return std::nullopt;
    }
    return *found;
}

// Applies events numbered from the projection's next number on.
class Stream {
public:
    explicit Stream(ProjectProjection& projection) : projection_(projection) {}
    Result operator()(const char* type, JSONValue::Object payload) {
        // Taking the number from the projection means no gap or stale answer can arise. The id
        // follows from it, "e1" for number 1, so ids stay distinct as long as events are applied;
        // after one that is not, the next call uses the same number and id again.
        const qint64 seq = projection_.lastSeq() + 1;
        return projection_.apply(
            event(QByteArray::number(seq).prepend("e").constData(), seq, type, std::move(payload)));
    }

private:
    // A reference, so the projection must outlive the Stream, and direct calls on it can be mixed
    // with calls through the Stream.
    ProjectProjection& projection_;
};

TEST(ProjectProjection, ScriptedStream) {
    ProjectProjection projection("p1", 10, 100);
    EXPECT_EQ(projection.lastSeq(), 10);
    const EventEnvelope first = event("a", 11, "runner.online", {{"runner_id", text("r1")}});
    EXPECT_EQ(projection.apply(first), Result::of(Kind::applied));
    EXPECT_EQ(projection.lastSeq(), 11);
    // A new id with a number already used is stale, whereas the next line repeats a remembered id
    // and is a duplicate: the id is looked up before the number is judged.
    EXPECT_EQ(projection.apply(event("b", 11, "runner.online")), Result::of(Kind::stale));
    EXPECT_EQ(projection.apply(first), Result::of(Kind::duplicate));
    // The gap names the number expected, 12, and the one received, 14. Nothing is applied, so
    // lastSeq stays at 11.
    EXPECT_EQ(projection.apply(event("c", 14, "runner.online")), Result::gap(12, 14));
    EXPECT_TRUE(projection.needsReplay());
    EXPECT_EQ(projection.lastSeq(), 11);
    // The id "c" was just seen, yet the answer is a gap again: an event that is not applied is not
    // remembered. Otherwise the later delivery of the real event would be dropped as a duplicate.
    EXPECT_EQ(projection.apply(event("c", 15, "runner.online")), Result::gap(12, 15));
    EXPECT_EQ(projection.apply(event("d", 12, "runner.online", {{"runner_id", text("r2")}})),
              Result::of(Kind::applied));
    // Applying one missing event does not lift the request for a replay, as 13 and later numbers
    // are still outstanding.
    EXPECT_TRUE(projection.needsReplay());
    EXPECT_EQ(projection.lastSeq(), 12);
    EXPECT_EQ(projection.onlineRunners(), (QSet<QString>{"r1", "r2"}));
}

TEST(ProjectProjection, RejectionsComeFirst) {
    ProjectProjection projection("p1", 0, 10);
    // This event is wrong in two ways, and the answer shows that the project is compared before
    // the event is validated.
    EventEnvelope foreignAndInvalid = event("a", 1, "BAD", {}, "p2");
    EXPECT_EQ(projection.apply(foreignAndInvalid), Result::rejected("foreign project"));
    EXPECT_EQ(projection.apply(event("a", 1, "BAD")), Result::rejected("invalid event"));
    EventEnvelope noActor = event("a", 1, "task.created");
    noActor.actorId.clear();
    EXPECT_EQ(projection.apply(noActor), Result::rejected("invalid event"));
    // Rejected events must leave no trace, so the projection still equals a fresh one.
    EXPECT_EQ(projection, ProjectProjection("p1", 0, 10));
    // The project id compares by canonical equivalence.
    ProjectProjection accented(QString::fromUtf16(u"caf\u00E9"), 0, 10);
    EventEnvelope decomposed = event("a", 1, "runner.online");
    decomposed.projectId = QString::fromUtf16(u"cafe\u0301");
    EXPECT_EQ(accented.apply(decomposed), Result::of(Kind::applied));
}

// With room for two ids the window holds A and B, then B and C. The refused repeat of A does not
// renew its place: if it did, C would push out B, and the old event A would be answered as a
// duplicate, not as stale.
TEST(ProjectProjection, DedupWindowOfTwo) {
    ProjectProjection projection("p1", 0, 2);
    const EventEnvelope a = event("A", 1, "runner.online");
    EXPECT_EQ(projection.apply(a), Result::of(Kind::applied));
    EXPECT_EQ(projection.apply(event("B", 2, "runner.online")), Result::of(Kind::applied));
    // A remembered id is a duplicate even with the next number.
    EXPECT_EQ(projection.apply(event("A", 3, "runner.online")), Result::of(Kind::duplicate));
    EXPECT_EQ(projection.lastSeq(), 2);
    EXPECT_EQ(projection.apply(event("C", 3, "runner.online")), Result::of(Kind::applied));
    // A has left the window: only its old number gives it away now.
    EXPECT_EQ(projection.apply(a), Result::of(Kind::stale));
    // Once forgotten, an id is accepted again if it comes with the next number.
    EXPECT_EQ(projection.apply(event("A", 4, "runner.online")), Result::of(Kind::applied));
}

// With nothing remembered, a repeat is still kept out by its number, but the answer is stale
// instead of duplicate.
TEST(ProjectProjection, WindowOfZeroForgetsAtOnce) {
    ProjectProjection projection("p1", 0, 0);
    const EventEnvelope a = event("A", 1, "runner.online");
    EXPECT_EQ(projection.apply(a), Result::of(Kind::applied));
    EXPECT_EQ(projection.apply(a), Result::of(Kind::stale));
}

TEST(ProjectProjection, TaskViews) {
    ProjectProjection projection("p1", 0, 10);
    Stream apply(projection);
    apply("task.created", {{"task_id", text("t1")}, {"provider", text("codex")}});
    // The last value of a view is the number of the event that last changed the task.
    EXPECT_EQ(view(projection, "t1"), (View{"t1", TaskState::queued, std::nullopt, ProviderKind::codex, 1}));
    apply("task.started", {{"task_id", text("t1")}, {"provider", text("claude")}, {"runner_id", text("r9")}});
    // The runner is taken over from the later event, but the provider keeps its first value,
    // codex, although this event says claude.
    EXPECT_EQ(view(projection, "t1"), (View{"t1", TaskState::running, "r9", ProviderKind::codex, 2}));
    apply("task.validated", {{"task_id", text("t1")}});
    EXPECT_EQ(view(projection, "t1"), (View{"t1", TaskState::validating, "r9", ProviderKind::codex, 3}));

    // The payload's state replaces the default of a new task. "Codex" does not match because of
    // its capital, so the provider stays unset without the event being refused.
    apply("task.created", {{"task_id", text("t2")}, {"state", text("SCHEDULED")}, {"provider", text("Codex")}});
    EXPECT_EQ(view(projection, "t2"), (View{"t2", TaskState::scheduled, std::nullopt, std::nullopt, 4}));
    apply("task.created", {{"task_id", text("t3")}, {"state", text("scheduled")}});
    // State names are matched in upper case; "scheduled" is passed over and the default, queued,
    // applies.
    EXPECT_EQ(view(projection, "t3")->state, TaskState::queued);

    // A task type outside the table sets a state only through the payload.
    apply("task.nudged", {{"task_id", text("t3")}, {"state", text("PAUSED")}});
    EXPECT_EQ(view(projection, "t3")->state, TaskState::paused);
    const ProjectProjection before = projection;
    // Without a state the event still counts and moves lastSeq, but the task keeps even its old
    // event number.
    EXPECT_EQ(apply("task.nudged", {{"task_id", text("t3")}}), Result::of(Kind::applied));
    EXPECT_EQ(projection.tasks(), before.tasks());
    EXPECT_EQ(projection.lastSeq(), before.lastSeq() + 1);

    // A task id that is not text changes nothing.
    EXPECT_EQ(apply("task.created", {{"task_id", JSONValue::number(7)}}), Result::of(Kind::applied));
    EXPECT_EQ(projection.tasks().size(), 3);
}

TEST(ProjectProjection, TerminalTasksStayPut) {
    ProjectProjection projection("p1", 0, 10);
    Stream apply(projection);
    apply("task.created", {{"task_id", text("t1")}});
    apply("task.failed", {{"task_id", text("t1")}});
    apply("task.started", {{"task_id", text("t1")}, {"runner_id", text("r1")}});
    // The start came as event 3 and left neither its state, its runner nor its number, since
    // failed is final.
    EXPECT_EQ(view(projection, "t1"), (View{"t1", TaskState::failed, std::nullopt, std::nullopt, 2}));

    apply("task.completed", {{"task_id", text("t2")}});
    EXPECT_TRUE(projection.unreadResults().contains("t2"));
    projection.markRead("t2");
    // Marking an id that was never unread is allowed and changes nothing.
    projection.markRead("unknown");
    EXPECT_TRUE(projection.unreadResults().isEmpty());
    // A repeated completion must not make a result unread again after it has been read.
    apply("task.completed", {{"task_id", text("t2")}});
    EXPECT_TRUE(projection.unreadResults().isEmpty());
}

TEST(ProjectProjection, IdSets) {
    ProjectProjection projection("p1", 0, 10);
    Stream apply(projection);
    apply("runner.online", {{"runner_id", text("r1")}});
    apply("runner.online", {{"runner_id", text("r1")}});
    // Taking an unknown runner offline is harmless; it must not show up in the set.
    apply("runner.offline", {{"runner_id", text("r2")}});
    EXPECT_EQ(projection.onlineRunners(), QSet<QString>{"r1"});
    apply("runner.stale", {{"runner_id", text("r1")}});
    EXPECT_TRUE(projection.onlineRunners().isEmpty());
    apply("resource.discovered", {{"resource_id", text("x")}});
    apply("resource.discovered", {{"resource_id", text("y")}});
    apply("resource.revoked", {{"resource_id", text("x")}});
    EXPECT_EQ(projection.resources(), QSet<QString>{"y"});
    apply("approval.requested", {{"approval_id", text("ap")}});
    // As with tasks, an id that is not text is passed over.
    apply("approval.requested", {{"approval_id", JSONValue::boolean(true)}});
    EXPECT_EQ(projection.pendingApprovals(), QSet<QString>{"ap"});
    apply("approval.decided", {{"approval_id", text("ap")}});
    EXPECT_TRUE(projection.pendingApprovals().isEmpty());
    apply("artifact.created", {{"artifact_id", text("doc")}});
    // Type names are matched by exact case, so this one brings no runner online.
    apply("Runner.online", {{"runner_id", text("r3")}});
    EXPECT_EQ(projection.unreadResults(), QSet<QString>{"doc"});
    EXPECT_TRUE(projection.onlineRunners().isEmpty());
}

// What the figures sum up: one running, one blocked and one completed task, two pending approvals,
// one resource, and three unread results, namely "done", "art1" and "art2".
TEST(ProjectProjection, CountersExample) {
    ProjectProjection projection("p1", 0, 10);
    Stream apply(projection);
    apply("task.started", {{"task_id", text("run")}});
    apply("task.blocked", {{"task_id", text("wait")}});
    apply("approval.requested", {{"approval_id", text("a1")}});
    apply("approval.requested", {{"approval_id", text("a2")}});
    apply("resource.discovered", {{"resource_id", text("res")}});
    apply("task.completed", {{"task_id", text("done")}});
    apply("artifact.created", {{"artifact_id", text("art1")}});
    apply("artifact.created", {{"artifact_id", text("art2")}});
    EXPECT_EQ(projection.counters(), (ProjectProjection::Counters{1, 1, 3, 3}));
}

TEST(ProjectProjection, SnapshotReplacesStateAndKeepsRememberedIds) {
    ProjectProjection projection("p1", 0, 10);
    Stream apply(projection);
    apply("task.created", {{"task_id", text("old")}});
    apply("runner.online", {{"runner_id", text("r1")}});
    EXPECT_EQ(projection.apply(event("far", 9, "runner.online")), Result::gap(3, 9));
    EXPECT_TRUE(projection.needsReplay());

    // A snapshot replaces the state instead of merging into it: "old" and "r1" are gone
    // afterwards. It may also move the number back, here from 2 to 1, and it ends the need for a
    // replay.
    projection.applySnapshot(1, {View{"t9", TaskState::waitingForAuth, "r2", ProviderKind::gemini, 1}}, {"res"}, {"r2"},
                             {"ap"}, {"done"});
    EXPECT_EQ(projection.lastSeq(), 1);
    EXPECT_FALSE(projection.needsReplay());
    EXPECT_EQ(projection.tasks().keys(), QList<QString>{"t9"});
    EXPECT_EQ(projection.onlineRunners(), QSet<QString>{"r2"});
    EXPECT_EQ(projection.counters(), (ProjectProjection::Counters{1, 0, 1, 2}));
    // The ids applied before the snapshot are still duplicates.
    EXPECT_EQ(projection.apply(event("e1", 2, "runner.online")), Result::of(Kind::duplicate));
    // The duplicate before did not use up number 2, so a new id can still take it.
    EXPECT_EQ(projection.apply(event("new", 2, "runner.online")), Result::of(Kind::applied));
}

TEST(ProjectProjection, CopiesAreIndependent) {
    ProjectProjection projection("p1", 0, 10);
    ProjectProjection copy = projection;
    // The Stream refers to the copy, so the original must stay without a runner.
    Stream stream(copy);
    stream("runner.online", {{"runner_id", text("r1")}});
    EXPECT_TRUE(projection.onlineRunners().isEmpty());
    EXPECT_NE(projection, copy);
}

}  // namespace
