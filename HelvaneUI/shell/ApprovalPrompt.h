#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// An action of an agent that waits for the user's permission.
struct ApprovalPrompt {
    QString id;
    // What the agent wants to do, in short.
    QString summary;
    std::optional<QString> detail;
    // The card also offers to allow this kind of action always.
    bool alwaysAllowed = false;
    // When the request was raised.
    QDateTime created;

    bool operator==(const ApprovalPrompt&) const = default;
};
