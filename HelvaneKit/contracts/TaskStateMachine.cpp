/*
 * Decides whether a task may change state and, if so, hands back a changed copy of the machine it
 * was given. apply() handles requested moves: its guards run in a fixed order, the first that
 * fails names the error, and only then are the counters raised. applyCommand() handles pause,
 * resume and cancel, which set the desired state and move the actual state only in some cases.
 * Both demand the current version and raise it by one, so the next call must pass the version from
 * the last accepted result.
 */
#include "HelvaneKit/contracts/TaskStateMachine.h"

#include "HelvaneKit/contracts/WireText.h"

#include <QHashFunctions>

#include <limits>

namespace {

using Error = TaskStateMachine::TransitionError;

constexpr qint64 largest = std::numeric_limits<qint64>::max();

}  // namespace

// Parses by comparing with rawValue() of each command, so both directions share one spelling. A
// new command must join this list too, or its text will not parse. The match is exact: "Pause"
// gives no command.
std::optional<TaskStateMachine::Command> TaskStateMachine::Command::fromRawValue(QStringView raw) {
    for (Command command : {Command(pause), Command(resume), Command(cancel)}) {
        if (command.rawValue() == raw) {
            return command;
        }
    }
    return std::nullopt;
}

QString TaskStateMachine::Command::rawValue() const {
    switch (value_) {
    case pause:
        return QStringLiteral("pause");
    case resume:
        return QStringLiteral("resume");
    case cancel:
        return QStringLiteral("cancel");
    }
    // Reached only if value_ holds none of the three enumerators, for example after a cast from an
    // integer.
    return {};
}

// The id is compared through WireText, and qHash() below hashes it through WireText as well. The
// two must agree on which texts are equal, or equal machines could hash differently.
bool TaskStateMachine::Machine::operator==(const Machine& other) const {
    return WireText::equal(id, other.id) && state == other.state && desired == other.desired &&
           version == other.version && epoch == other.epoch && retriesUsed == other.retriesUsed &&
           maxRetries == other.maxRetries;
}

// Each of these factories fills only the fields its kind uses. The rest keep their defaults, so
// two errors of one kind can be compared as a whole.
Error Error::versionConflict(qint64 expected, qint64 current) {
    Error error{Kind::versionConflict};
    error.expected = expected;
    error.current = current;
    return error;
}

Error Error::staleEpoch(qint64 attempt, qint64 lease) {
    Error error{Kind::staleEpoch};
    error.attempt = attempt;
    error.lease = lease;
    return error;
}

Error Error::terminal(TaskState state) {
    Error error{Kind::terminal};
    error.state = state;
    return error;
}

Error Error::illegal(TaskState from, TaskState to) {
    Error error{Kind::illegal};
    error.state = from;
    error.requested = to;
    return error;
}

Error Error::desiredBlocks(DesiredState desired, TaskState to) {
    Error error{Kind::desiredBlocks};
    error.desired = desired;
    error.requested = to;
    return error;
}

const QHash<TaskState, QSet<TaskState>>& TaskStateMachine::edges() {
    using S = TaskState;
    // Each state listed here can reach cancelled, which is why applyCommand() can set cancelled
    // without consulting the table. A task waiting for a device must pass through queued and
    // reserved again and so gets a new epoch, while one waiting for auth or approval may return
    // straight to running under the old one.
    static const QHash<TaskState, QSet<TaskState>> table = {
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
    return table;
}

const QSet<TaskState>& TaskStateMachine::pausedAllowed() {
    // Queued, reserved, running and completed are left out, so a paused task can stop or fail but
    // not progress. It may enter recovering, yet cannot go from there to queued until it is
    // resumed.
    static const QSet<TaskState> states = {TaskState::paused, TaskState::recovering, TaskState::failed,
                                           TaskState::cancelled, TaskState::expired};
    return states;
}

bool TaskStateMachine::canTransition(TaskState from, TaskState to) {
    if (from.isTerminal()) {
        return false;
    }
    const auto entry = edges().constFind(from);
    // No state lists itself, so a move to the state the task is already in is refused as well.
    return entry != edges().constEnd() && entry->contains(to);
}

TaskStateMachine::Outcome TaskStateMachine::apply(const Machine& machine, TaskState to, qint64 expectedVersion,
                                                  Actor actor, qint64 epoch, const QStringList& evidenceRefs) {
    // Checked first, so that a caller with an old view is told so instead of being judged against
    // a state it has not seen. If it read version 7 and another accepted move made it 8, it gets
    // versionConflict(7, 8).
    if (expectedVersion != machine.version) {
        return Error::versionConflict(expectedVersion, machine.version);
    }
    if (machine.state.isTerminal()) {
        return Error::terminal(machine.state);
    }
    // Once a new reservation raises the epoch from 3 to 4, the runner of attempt 3 gets
    // staleEpoch(3, 4). The test for 0 refuses a runner that passes 0 before any reservation,
    // although the numbers match. For the control actor the epoch argument is ignored.
    if (actor == Actor::runner && (machine.epoch == 0 || epoch != machine.epoch)) {
        return Error::staleEpoch(epoch, machine.epoch);
    }
    if (!canTransition(machine.state, to)) {
        return Error::illegal(machine.state, to);
    }
    // The desired state can veto a move that the table allows: with paused desired, running may go
    // to recovering but not to validating.
    if (machine.desired == DesiredState::paused && !pausedAllowed().contains(to)) {
        return Error::desiredBlocks(DesiredState::paused, to);
    }
    if (machine.desired == DesiredState::cancelled && to != TaskState::cancelled) {
        return Error::desiredBlocks(DesiredState::cancelled, to);
    }
    // Only emptiness is tested; the references are not read, and the machine has no field to keep
    // them.
    if (to == TaskState::completed && evidenceRefs.isEmpty()) {
        return Error::of(Error::Kind::noEvidence);
    }
    Machine next = machine;
    next.state = to;
    if (machine.state == TaskState::recovering && to == TaskState::queued) {
        // With a maximum of 3 and 2 used, the move passes and the count becomes 3; the next one is
        // refused. A maximum of 0 refuses the first.
        if (machine.retriesUsed >= machine.maxRetries) {
            return Error::of(Error::Kind::retryExhausted);
        }
        next.retriesUsed = machine.retriesUsed + 1;
    } else if (to == TaskState::reserved) {
        // Compared before adding, because overflow of a signed integer is undefined behaviour. The
        // same holds for the version below.
        if (machine.epoch == largest) {
            return Error::of(Error::Kind::counterOverflow);
        }
        next.epoch = machine.epoch + 1;
    }
    if (machine.version == largest) {
        return Error::of(Error::Kind::counterOverflow);
    }
    next.version = machine.version + 1;
    return next;
}

// Writes the new state directly, without canTransition(). An active task keeps its state and only
// records the wish, which apply() enforces on later moves: pausing an active running task at
// version 4 gives running, desired paused, version 5, and a move to paused at version 5 then
// passes.
TaskStateMachine::Outcome TaskStateMachine::applyCommand(const Machine& machine, Command command,
                                                         qint64 expectedVersion) {
    if (expectedVersion != machine.version) {
        return Error::versionConflict(expectedVersion, machine.version);
    }
    if (machine.state.isTerminal()) {
        return Error::terminal(machine.state);
    }
    Machine next = machine;
    switch (command) {
    case Command::pause:
        // Cancellation is final: neither pause nor resume can take the desired state back from
        // cancelled.
        if (machine.desired == DesiredState::cancelled) {
            return Error::desiredBlocks(DesiredState::cancelled, TaskState::paused);
        }
        next.desired = DesiredState::paused;
        if (!machine.state.isActive()) {
            next.state = TaskState::paused;
        }
        break;
    case Command::resume:
        if (machine.desired == DesiredState::cancelled) {
            return Error::desiredBlocks(DesiredState::cancelled, TaskState::queued);
        }
        next.desired = DesiredState::running;
        // Only a task that has settled in paused is queued again. Any other keeps its state and
        // merely loses the block on its next moves.
        if (machine.state == TaskState::paused) {
            next.state = TaskState::queued;
        }
        break;
    case Command::cancel:
        next.desired = DesiredState::cancelled;
        if (!machine.state.isActive()) {
            next.state = TaskState::cancelled;
        }
        break;
    }
    if (machine.version == largest) {
        return Error::of(Error::Kind::counterOverflow);
    }
    // A repeated command that changes nothing else still raises the version, so other callers must
    // read the machine again.
    next.version = machine.version + 1;
    return next;
}

// Covers the same seven fields as operator==; a field added to one belongs in the other.
size_t qHash(const TaskStateMachine::Machine& machine, size_t seed) {
    seed = WireText::hash(machine.id, seed);
    seed = qHash(machine.state, seed);
    seed = qHash(machine.desired, seed);
    seed = qHash(machine.version, seed);
    seed = qHash(machine.epoch, seed);
    seed = qHash(machine.retriesUsed, seed);
    return qHash(machine.maxRetries, seed);
}
