#pragma once

#include "Cuewell/ai/APIError.h"
#include "Cuewell/ai/PrompterAIError.h"

#include <QString>

#include <variant>

// A transfer that failed below HTTP: no connection, a time-out, a refused
// or reset connection. `offline` says the machine has no network at all.
struct NetworkFailure {
    QString description;
    bool offline = false;
    bool operator==(const NetworkFailure&) const = default;
};

// A child process that could not be started.
struct LaunchFailure {
    QString description;
    bool operator==(const LaunchFailure&) const = default;
};

// The work was stopped by its owner before it could finish.
struct Cancelled {
    bool operator==(const Cancelled&) const = default;
};

// Every way a back-end can fail to start or to answer, as a value.
using AIFailure = std::variant<Cancelled, PrompterAIError, APIError, NetworkFailure, LaunchFailure>;

// The plain description of a failure, as the platform would give it.
QString describe(const AIFailure& failure);
