#include "HelvaneKit/contracts/TaskState.h"

#include <QHashFunctions>

std::optional<TaskState> TaskState::fromRawValue(QStringView raw) {
    for (TaskState state : allCases()) {
        if (state.rawValue() == raw) {
            return state;
        }
    }
    return std::nullopt;
}

const std::array<TaskState, 16>& TaskState::allCases() {
    static constexpr std::array<TaskState, 16> cases = {
        scheduled,        queued,         reserved,           dispatched,
        running,          validating,     completed,          waitingForDependency,
        waitingForDevice, waitingForAuth, waitingForApproval, paused,
        recovering,       failed,         cancelled,          expired};
    return cases;
}

QString TaskState::rawValue() const {
    switch (value_) {
    case scheduled:
        return QStringLiteral("SCHEDULED");
    case queued:
        return QStringLiteral("QUEUED");
    case reserved:
        return QStringLiteral("RESERVED");
    case dispatched:
        return QStringLiteral("DISPATCHED");
    case running:
        return QStringLiteral("RUNNING");
    case validating:
        return QStringLiteral("VALIDATING");
    case completed:
        return QStringLiteral("COMPLETED");
    case waitingForDependency:
        return QStringLiteral("WAITING_FOR_DEPENDENCY");
    case waitingForDevice:
        return QStringLiteral("WAITING_FOR_DEVICE");
    case waitingForAuth:
        return QStringLiteral("WAITING_FOR_AUTH");
    case waitingForApproval:
        return QStringLiteral("WAITING_FOR_APPROVAL");
    case paused:
        return QStringLiteral("PAUSED");
    case recovering:
        return QStringLiteral("RECOVERING");
    case failed:
        return QStringLiteral("FAILED");
    case cancelled:
        return QStringLiteral("CANCELLED");
    case expired:
        return QStringLiteral("EXPIRED");
    }
    return {};
}

QString TaskState::displayLabel() const {
    switch (value_) {
    case scheduled:
        return QStringLiteral("Scheduled");
    case queued:
        return QStringLiteral("Queued");
    case reserved:
        return QStringLiteral("Reserved");
    case dispatched:
        return QStringLiteral("Dispatched");
    case running:
        return QStringLiteral("Working");
    case validating:
        return QStringLiteral("Validating");
    case completed:
        return QStringLiteral("Ready");
    case waitingForDependency:
        return QString::fromUtf16(u"Waiting \u00B7 dependency");
    case waitingForDevice:
        return QString::fromUtf16(u"Waiting \u00B7 device");
    case waitingForAuth:
        return QStringLiteral("Needs sign-in");
    case waitingForApproval:
        return QStringLiteral("Needs approval");
    case paused:
        return QStringLiteral("Paused");
    case recovering:
        return QStringLiteral("Recovering");
    case failed:
        return QStringLiteral("Failed");
    case cancelled:
        return QStringLiteral("Cancelled");
    case expired:
        return QStringLiteral("Expired");
    }
    return {};
}

bool TaskState::isActive() const {
    return value_ == reserved || value_ == dispatched || value_ == running || value_ == validating;
}

bool TaskState::isWaiting() const {
    return value_ == waitingForDependency || value_ == waitingForDevice || value_ == waitingForAuth ||
           value_ == waitingForApproval;
}

bool TaskState::isTerminal() const {
    return value_ == completed || value_ == failed || value_ == cancelled || value_ == expired;
}

size_t qHash(TaskState state, size_t seed) {
    return qHash(int(TaskState::Value(state)), seed);
}
