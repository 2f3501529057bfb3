#pragma once

#include "HelvaneKit/contracts/DesiredState.h"
#include "HelvaneKit/contracts/TaskState.h"
#include "Platform/result/Result.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The rules by which a task moves between its states: a fixed table of
// allowed moves, the guards on every move (optimistic version, the runner's
// lease epoch, the controller's desired state, evidence for completion, the
// retry budget) and the controller's pause, resume and cancel. Every
// operation is a pure function of its arguments; callers keep the returned
// machine.
class TaskStateMachine {
public:
    TaskStateMachine() = delete;

    // The parts of a task these rules need.
    struct Machine {
        QString id;
        TaskState state;
        DesiredState desired;
        // Raised by one on every accepted transition or command.
        qint64 version = 0;
        // Lease epoch of the current attempt, raised on each move into
        // reserved; while 0 no runner transition is accepted.
        qint64 epoch = 0;
        // Returns from recovering to queued so far, and the most allowed.
        qint64 retriesUsed = 0;
        qint64 maxRetries = 0;

        bool operator==(const Machine& other) const;
    };

    enum class Actor {
        control,
        // Bound to the lease epoch.
        runner
    };

    class Command {
    public:
        enum Value {
            pause,
            resume,
            cancel
        };
        constexpr Command(Value value) : value_(value) {}
        constexpr operator Value() const { return value_; }
        static std::optional<Command> fromRawValue(QStringView raw);
        QString rawValue() const;

    private:
        Value value_;
    };

    struct TransitionError {
        enum class Kind {
            // expected: the caller's version; current: the machine's.
            versionConflict,
            // attempt: the runner's epoch; lease: the machine's.
            staleEpoch,
            // state: the machine's terminal state.
            terminal,
            // state, then requested.
            illegal,
            // desired, then requested.
            desiredBlocks,
            noEvidence,
            retryExhausted,
            unknownCommand,
            // The version or epoch is already the largest 64-bit value and
            // cannot be raised without wrapping around.
            counterOverflow
        };

        Kind kind;
        qint64 expected = 0;
        qint64 current = 0;
        qint64 attempt = 0;
        qint64 lease = 0;
        std::optional<TaskState> state = std::nullopt;
        std::optional<TaskState> requested = std::nullopt;
        std::optional<DesiredState> desired = std::nullopt;

        static TransitionError versionConflict(qint64 expected, qint64 current);
        static TransitionError staleEpoch(qint64 attempt, qint64 lease);
        static TransitionError terminal(TaskState state);
        static TransitionError illegal(TaskState from, TaskState to);
        static TransitionError desiredBlocks(DesiredState desired, TaskState to);
        static TransitionError of(Kind kind) { return TransitionError{kind}; }

        bool operator==(const TransitionError&) const = default;
    };

    using Outcome = platform::Result<Machine, TransitionError>;

    // The allowed moves; terminal states have no entry, nothing leads into
    // scheduled, and completed is reached only from validating.
    static const QHash<TaskState, QSet<TaskState>>& edges();
    // The states a task may enter while its desired state is paused.
    static const QSet<TaskState>& pausedAllowed();

    static bool canTransition(TaskState from, TaskState to);

    static Outcome apply(const Machine& machine, TaskState to, qint64 expectedVersion, Actor actor, qint64 epoch,
                         const QStringList& evidenceRefs);

    static Outcome applyCommand(const Machine& machine, Command command, qint64 expectedVersion);
};

size_t qHash(const TaskStateMachine::Machine& machine, size_t seed = 0);
