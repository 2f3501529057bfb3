#pragma once

#include "HelvaneKit/link/DirectMessage.h"

#include <QString>

#include <variant>

// What opening one relay envelope yields: the message, a rejection that
// will never change (with its reason), or "not judged this time".
struct DirectOpenResult {
    struct Rejected {
        QString reason;
        bool operator==(const Rejected&) const = default;
    };
    struct RetryLater {
        bool operator==(const RetryLater&) const = default;
    };

    std::variant<DirectMessage, Rejected, RetryLater> outcome;

    static DirectOpenResult opened(DirectMessage message) { return {std::move(message)}; }
    static DirectOpenResult rejected(QString reason) { return {Rejected{std::move(reason)}}; }
    static DirectOpenResult retryLater() { return {RetryLater{}}; }

    bool operator==(const DirectOpenResult&) const = default;
};
