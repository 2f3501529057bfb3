#pragma once

#include <QString>

#include <optional>

// A secret (a key or token) an agent needs and the user is to store.
struct SecretPrompt {
    QString id;
    // The name the secret is stored under; the card shows "vault:" and it.
    QString name;
    // What it is needed for; the card's heading when not empty.
    QString purpose;
    // Where to find it, when the agent knows.
    std::optional<QString> hint;

    bool operator==(const SecretPrompt&) const = default;
};
