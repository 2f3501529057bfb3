/*
 * Checks the rules by which a task machine changes state, through apply() for direct moves and
 * applyCommand() for pause, resume and cancel. Both take the version the caller last saw and hand
 * back either a new machine with the version raised by one or a typed error. The tests cover the
 * full edge table, the order in which guards answer, the counters that a move changes, and the
 * limits of those counters. Accepted results are fed into later calls where a sequence matters, so
 * the expected version has to follow each step.
 */
#include "HelvaneKit/contracts/TaskStateMachine.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

namespace {

using Machine = TaskStateMachine::Machine;
using Error = TaskStateMachine::TransitionError;
using Actor = TaskStateMachine::Actor;
using Command = TaskStateMachine::Command;
using S = TaskState;

// The version is fixed at 5, so tests pass 5 to get through the version check and 4 to fail it.
// After the epoch come 0 retries used and 3 allowed, which leaves room for a retry.
Machine machineIn(TaskState state, DesiredState desired = DesiredState::running, qint64 epoch = 1) {
    return Machine{"t1", state, desired, 5, epoch, 0, 3};
}

// The allowed moves, written out independently of the product's table.
const std::map<TaskState::Value, std::set<TaskState::Value>>& expectedEdges() {
    // The four terminal states have no key, which leaves twelve of the sixteen. The map is static
    // so that it is built once and each call returns the same object; the edge test compares an
    // iterator from one call with end() from another, which is valid only within one map.
    static const std::map<TaskState::Value, std::set<TaskState::Value>> edges = {
        {S::scheduled,
         {S::queued, S::waitingForDependency, S::waitingForApproval, S::paused, S::cancelled, S::expired}},
        {S::queued,
         {S::reserved, S::waitingForDependency, S::waitingForDevice, S::waitingForAuth, S::waitingForApproval,
          S::paused, S::cancelled, S::expired}},
        {S::reserved, {S::queued, S::dispatched, S::waitingForDevice, S::paused, S::cancelled}},
        {S::dispatched, {S::queued, S::running, S::paused, S::recovering, S::cancelled}},
        {S::running,
         {S::validating, S::waitingForDevice, S::waitingForAuth, S::waitingForApproval, S::paused, S::recovering,
          S::failed, S::cancelled}},
        {S::validating, {S::completed, S::recovering, S::failed, S::cancelled}},
        {S::waitingForDependency, {S::queued, S::paused, S::cancelled, S::expired}},
        {S::waitingForDevice, {S::queued, S::paused, S::cancelled, S::expired}},
        {S::waitingForAuth, {S::queued, S::running, S::paused, S::cancelled, S::expired}},
        {S::waitingForApproval, {S::queued, S::running, S::paused, S::cancelled, S::expired}},
        {S::paused, {S::queued, S::cancelled, S::expired}},
        {S::recovering, {S::queued, S::waitingForApproval, S::paused, S::failed, S::cancelled}},
    };
    return edges;
}

TEST(TaskStateMachine, EdgeTableFromTimesTo) {
    EXPECT_EQ(TaskStateMachine::edges().size(), 12);
    for (TaskState from : TaskState::allCases()) {
        const auto entry = expectedEdges().find(from);
        for (TaskState to : TaskState::allCases()) {
            // A source without an entry, meaning a terminal state, has no legal target; testing
            // for end() first keeps the lookup from reading an entry that is not there.
            const bool legal = entry != expectedEdges().end() && entry->second.count(to) > 0;
            EXPECT_EQ(TaskStateMachine::canTransition(from, to), legal)
                << from.rawValue().toStdString() << " -> " << to.rawValue().toStdString();
            // For a finished task apply() answers with the terminal error, as the guard rows below
            // show, so the illegal error expected further down would not fit.
            if (from.isTerminal()) {
                continue;
            }
            // The other arguments satisfy the remaining guards, so the edge alone decides: version
            // 5 matches, control is not held to the epoch, the desired state is running, evidence
            // is supplied for completion, and retries are left for a move from recovering to
            // queued.
            const auto result =
                TaskStateMachine::apply(machineIn(from), to, 5, Actor::control, 0, {QStringLiteral("log")});
            if (legal) {
                ASSERT_TRUE(result.ok()) << from.rawValue().toStdString() << " -> " << to.rawValue().toStdString();
                EXPECT_EQ(result->state, to);
                EXPECT_EQ(result->version, 6);
            } else {
                ASSERT_FALSE(result.ok());
                EXPECT_EQ(result.error(), Error::illegal(from, to));
            }
        }
    }
    EXPECT_FALSE(TaskStateMachine::canTransition(S::scheduled, S::reserved));
    for (TaskState from : TaskState::allCases()) {
        // No state leads back to scheduled, not even scheduled itself.
        EXPECT_FALSE(TaskStateMachine::canTransition(from, S::scheduled));
    }
}

TEST(TaskStateMachine, GuardOrder) {
    struct Row {
        const char* what;
        Machine machine;
        TaskState to;
        qint64 expectedVersion;
        Actor actor;
        qint64 epoch;
        QStringList evidence;
        // Compared whole, including the values it carries, such as the expected and actual version
        // in versionConflict(4, 5).
        Error error;
    };
    // Rows that break two rules show which guard answers first: version before terminal, terminal
    // before epoch, epoch before edge. A runner that presents 0 to a machine at epoch 0 is refused
    // although the numbers match, since no lease has been given out yet. Moving from running to
    // validating is a legal edge, so in that row only the paused wish stands in the way. A retry
    // needs the used count below the allowed count, so both 2 of 2 and 0 of 0 are exhausted.
    const Row rows[] = {
        {"version before terminal",
         machineIn(S::completed),
         S::queued,
         4,
         Actor::control,
         0,
         {},
         Error::versionConflict(4, 5)},
        {"terminal", machineIn(S::completed), S::queued, 5, Actor::control, 0, {}, Error::terminal(S::completed)},
        {"terminal before epoch",
         machineIn(S::failed, DesiredState::running, 0),
         S::queued,
         5,
         Actor::runner,
         0,
         {},
         Error::terminal(S::failed)},
        {"runner on epoch 0 presenting 0",
         machineIn(S::reserved, DesiredState::running, 0),
         S::dispatched,
         5,
         Actor::runner,
         0,
         {},
         Error::staleEpoch(0, 0)},
        {"runner with another epoch",
         machineIn(S::reserved, DesiredState::running, 2),
         S::dispatched,
         5,
         Actor::runner,
         1,
         {},
         Error::staleEpoch(1, 2)},
        {"stale epoch before illegal",
         machineIn(S::running, DesiredState::running, 2),
         S::scheduled,
         5,
         Actor::runner,
         1,
         {},
         Error::staleEpoch(1, 2)},
        {"running to completed with evidence",
         machineIn(S::running),
         S::completed,
         5,
         Actor::control,
         0,
         {QStringLiteral("e")},
         Error::illegal(S::running, S::completed)},
        {"paused desire blocks validating",
         machineIn(S::running, DesiredState::paused),
         S::validating,
         5,
         Actor::control,
         0,
         {},
         Error::desiredBlocks(DesiredState::paused, S::validating)},
        {"cancelled desire blocks paused",
         machineIn(S::running, DesiredState::cancelled),
         S::paused,
         5,
         Actor::control,
         0,
         {},
         Error::desiredBlocks(DesiredState::cancelled, S::paused)},
        {"no evidence",
         machineIn(S::validating),
         S::completed,
         5,
         Actor::control,
         0,
         {},
         Error::of(Error::Kind::noEvidence)},
        {"retries used up",
         Machine{"t1", S::recovering, DesiredState::running, 5, 1, 2, 2},
         S::queued,
         5,
         Actor::control,
         0,
         {},
         Error::of(Error::Kind::retryExhausted)},
        {"no retries allowed",
         Machine{"t1", S::recovering, DesiredState::running, 5, 1, 0, 0},
         S::queued,
         5,
         Actor::control,
         0,
         {},
         Error::of(Error::Kind::retryExhausted)},
    };
    for (const Row& row : rows) {
        const auto result =
            TaskStateMachine::apply(row.machine, row.to, row.expectedVersion, row.actor, row.epoch, row.evidence);
        // Ends the test if a move was wrongly accepted, because there would be no error to
        // compare.
        ASSERT_FALSE(result.ok()) << row.what;
        EXPECT_EQ(result.error(), row.error) << row.what;
    }
}

TEST(TaskStateMachine, AcceptedMoves) {
    // A new lease on reserve; the runner then presents it.
    const Machine queued{"t1", S::queued, DesiredState::running, 0, 0, 0, 2};
    // Control may pass any epoch, here 99 against the machine's 0. Entering reserved raises the
    // epoch from 0 to 1, and like any accepted move it raises the version from 0 to 1.
    const auto reserved = TaskStateMachine::apply(queued, S::reserved, 0, Actor::control, 99, {});
    ASSERT_TRUE(reserved.ok());
    EXPECT_EQ(*reserved, (Machine{"t1", S::reserved, DesiredState::running, 1, 1, 0, 2}));
    // Starts from the result above, so the expected version is now 1, and the runner must present
    // the new epoch 1. The version goes to 2 while the epoch stays, because only the reservation
    // issued a new lease.
    const auto dispatched = TaskStateMachine::apply(*reserved, S::dispatched, 1, Actor::runner, 1, {});
    ASSERT_TRUE(dispatched.ok());
    EXPECT_EQ(*dispatched, (Machine{"t1", S::dispatched, DesiredState::running, 2, 1, 0, 2}));

    // Same move as the "no evidence" row of the guard test, accepted here because one piece of
    // evidence is supplied.
    const auto completed =
        TaskStateMachine::apply(machineIn(S::validating), S::completed, 5, Actor::control, 0, {QStringLiteral("r")});
    ASSERT_TRUE(completed.ok());
    EXPECT_EQ(completed->version, 6);

    // A wish to pause does not block the move that fulfils it; the same holds for the cancelled
    // wish below.
    const auto paused =
        TaskStateMachine::apply(machineIn(S::running, DesiredState::paused), S::paused, 5, Actor::control, 0, {});
    ASSERT_TRUE(paused.ok());
    const auto cancelled =
        TaskStateMachine::apply(machineIn(S::running, DesiredState::cancelled), S::cancelled, 5, Actor::control, 0, {});
    ASSERT_TRUE(cancelled.ok());

    // Going from recovering to queued uses up a retry: the count rises from 1 to 2 with 2 allowed,
    // and the epoch stays at 3. Another recovery would then be refused, as the row with 2 of 2 in
    // the guard test shows.
    const auto retried = TaskStateMachine::apply(Machine{"t1", S::recovering, DesiredState::running, 5, 3, 1, 2},
                                                 S::queued, 5, Actor::control, 0, {});
    ASSERT_TRUE(retried.ok());
    EXPECT_EQ(*retried, (Machine{"t1", S::queued, DesiredState::running, 6, 3, 2, 2}));
}

TEST(TaskStateMachine, CountersAtTheLargestValueAreRefused) {
    // Adding one to this value would overflow a signed integer, which C++ leaves undefined, so the
    // machine must refuse before it increments.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    const Machine atVersion{"t1", S::queued, DesiredState::running, largest, 1, 0, 0};
    // The expected version equals the machine's and queued to paused is a legal edge, so the full
    // counter is the only reason left for refusal.
    const auto moved = TaskStateMachine::apply(atVersion, S::paused, largest, Actor::control, 0, {});
    ASSERT_FALSE(moved.ok());
    EXPECT_EQ(moved.error(), Error::of(Error::Kind::counterOverflow));
    // Commands raise the version too and so need the same guard.
    const auto commanded = TaskStateMachine::applyCommand(atVersion, Command::pause, largest);
    ASSERT_FALSE(commanded.ok());
    EXPECT_EQ(commanded.error(), Error::of(Error::Kind::counterOverflow));

    // Here the version has room and the epoch is full. Reserving is the move that raises the
    // epoch, so it is the one that must fail.
    const Machine atEpoch{"t1", S::queued, DesiredState::running, 1, largest, 0, 0};
    const auto reserved = TaskStateMachine::apply(atEpoch, S::reserved, 1, Actor::control, 0, {});
    ASSERT_FALSE(reserved.ok());
    EXPECT_EQ(reserved.error(), Error::of(Error::Kind::counterOverflow));
}

TEST(TaskStateMachine, CommandTable) {
    struct Row {
        const char* what;
        TaskState state;
        DesiredState desired;
        Command command;
        TaskState nextState;
        DesiredState nextDesired;
    };
    // A command sets the desired state at once but moves the state itself only where nothing is
    // being worked on. Pausing a running or reserved task leaves its state alone, while a queued
    // or waiting task goes straight to paused. Resume moves only a paused task, which becomes
    // queued; a waiting one keeps waiting. Repeating a command, such as pausing a paused task or
    // cancelling a running one twice, is accepted and not treated as an error.
    const Row rows[] = {
        {"pause running", S::running, DesiredState::running, Command::pause, S::running, DesiredState::paused},
        {"pause reserved", S::reserved, DesiredState::running, Command::pause, S::reserved, DesiredState::paused},
        {"pause queued", S::queued, DesiredState::running, Command::pause, S::paused, DesiredState::paused},
        {"pause waiting", S::waitingForAuth, DesiredState::running, Command::pause, S::paused, DesiredState::paused},
        {"pause paused", S::paused, DesiredState::paused, Command::pause, S::paused, DesiredState::paused},
        {"resume paused", S::paused, DesiredState::paused, Command::resume, S::queued, DesiredState::running},
        {"resume waiting", S::waitingForAuth, DesiredState::paused, Command::resume, S::waitingForAuth,
         DesiredState::running},
        {"resume running", S::running, DesiredState::paused, Command::resume, S::running, DesiredState::running},
        {"cancel running", S::running, DesiredState::running, Command::cancel, S::running, DesiredState::cancelled},
        {"cancel validating", S::validating, DesiredState::paused, Command::cancel, S::validating,
         DesiredState::cancelled},
        {"cancel queued", S::queued, DesiredState::running, Command::cancel, S::cancelled, DesiredState::cancelled},
        {"cancel paused", S::paused, DesiredState::paused, Command::cancel, S::cancelled, DesiredState::cancelled},
        {"cancel twice on running", S::running, DesiredState::cancelled, Command::cancel, S::running,
         DesiredState::cancelled},
    };
    for (const Row& row : rows) {
        // Epoch 2, 1 retry used and 3 allowed differ from one another, so a command that mixed up
        // these members would show.
        const Machine machine{"t1", row.state, row.desired, 5, 2, 1, 3};
        const auto result = TaskStateMachine::applyCommand(machine, row.command, 5);
        ASSERT_TRUE(result.ok()) << row.what;
        // The version goes from 5 to 6 even in rows where state and wish stay the same, so a
        // caller must take the new version from the result. Epoch and retry count do not change,
        // not even when resume sends a paused task back to queued.
        EXPECT_EQ(*result, (Machine{"t1", row.nextState, row.nextDesired, 6, 2, 1, 3})) << row.what;
    }
}

TEST(TaskStateMachine, CommandRefusals) {
    const Machine cancelledDesire{"t1", S::running, DesiredState::cancelled, 5, 1, 0, 0};
    // A cancelled wish is final: neither pause nor resume may replace it. The error names the
    // state the command aims at, paused or queued, although a running task would have kept its
    // state.
    EXPECT_EQ(TaskStateMachine::applyCommand(cancelledDesire, Command::pause, 5).error(),
              Error::desiredBlocks(DesiredState::cancelled, S::paused));
    EXPECT_EQ(TaskStateMachine::applyCommand(cancelledDesire, Command::resume, 5).error(),
              Error::desiredBlocks(DesiredState::cancelled, S::queued));
    // With version 5 this repeated cancel would be accepted, so the conflict can only come from
    // the outdated 4.
    EXPECT_EQ(TaskStateMachine::applyCommand(cancelledDesire, Command::cancel, 4).error(),
              Error::versionConflict(4, 5));

    // Cancelling a queued task finishes it at once and raises the version to 6. The second call
    // passes that 6 to get beyond the version check and reach the terminal one.
    const auto first = TaskStateMachine::applyCommand(machineIn(S::queued), Command::cancel, 5);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(TaskStateMachine::applyCommand(*first, Command::cancel, 6).error(), Error::terminal(S::cancelled));
    // As in apply(), an outdated version is reported before the task is found to be finished.
    EXPECT_EQ(TaskStateMachine::applyCommand(machineIn(S::completed), Command::cancel, 4).error(),
              Error::versionConflict(4, 5));
}

TEST(TaskStateMachine, CommandRawValues) {
    // Command names are lower case on the wire, unlike the upper-case state names, and are matched
    // exactly.
    EXPECT_EQ(Command::fromRawValue(u"pause"), Command(Command::pause));
    EXPECT_EQ(Command::fromRawValue(u"resume"), Command(Command::resume));
    EXPECT_EQ(Command::fromRawValue(u"cancel"), Command(Command::cancel));
    EXPECT_EQ(Command::fromRawValue(u"Pause"), std::nullopt);
    EXPECT_EQ(Command::fromRawValue(u""), std::nullopt);
}

TEST(TaskStateMachine, PausedAllowedSet) {
    // The states a task may still enter while a pause is wanted. Validating and completed are not
    // among them, which matches the guard row where a paused wish blocks validating. Membership
    // here does not make a move legal; the edge table must allow it as well. As a QSet, the
    // comparison ignores order.
    const QSet<TaskState> expected = {S::paused, S::recovering, S::failed, S::cancelled, S::expired};
    EXPECT_EQ(TaskStateMachine::pausedAllowed(), expected);
}

TEST(TaskStateMachine, MachinesCompareAndHashByValue) {
    // The ids spell the same text with a composed letter and with a combining accent, so machines
    // follow the same rule for text as tasks do, in equality and in the hash.
    const Machine composed{QString::fromUtf16(u"t\u00E9"), S::queued, DesiredState::running, 1, 2, 0, 3};
    Machine decomposed = composed;
    decomposed.id = QString::fromUtf16(u"te\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    // The retry limit counts towards equality, so two machines that agree on id, state and
    // counters can still differ.
    decomposed.maxRetries = 4;
    EXPECT_NE(composed, decomposed);
}

}  // namespace
