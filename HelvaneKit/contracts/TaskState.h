#pragma once

#include <QString>

#include <array>
#include <optional>

// The sixteen states of a platform task. The raw value is the upper-case wire
// name; the label is the fixed English text the surfaces show.
class TaskState {
public:
    enum Value {
        scheduled,
        queued,
        reserved,
        dispatched,
        running,
        validating,
        completed,
        waitingForDependency,
        waitingForDevice,
        waitingForAuth,
        waitingForApproval,
        paused,
        recovering,
        failed,
        cancelled,
        expired
    };

    constexpr TaskState(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The state whose wire name equals the text exactly (case-sensitive).
    static std::optional<TaskState> fromRawValue(QStringView raw);
    static const std::array<TaskState, 16>& allCases();

    QString rawValue() const;
    QString displayLabel() const;
    // Held by a runner: reserved, dispatched, running or validating.
    bool isActive() const;
    // Waiting for a dependency, a device, a sign-in or an approval.
    bool isWaiting() const;
    // Completed, failed, cancelled or expired: nothing leaves these.
    bool isTerminal() const;

private:
    Value value_;
};

size_t qHash(TaskState state, size_t seed = 0);
