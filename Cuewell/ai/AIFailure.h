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

// The plain description of a failure, as the platform would give it: for
// the log, not for the user.
QString describe(const AIFailure& failure);

// Whether the failure says the key itself was refused.
bool refusedKey(const AIFailure& failure);
// The one sentence shown to the user for a failure of `name` (the provider
// as the user knows it): what went wrong and, where it helps, what to do.
QString sentence(const AIFailure& failure, const QString& name);
// The short sentence of the failure's kind, ending with a full stop, for a
// status that goes on to say what happens instead; `who` is the model or
// provider that failed, as the user knows it.
QString shortSentence(const AIFailure& failure, const QString& who);
