#pragma once

#include <QString>

#include <optional>

// What the user's own AI is doing: nothing, working, or waiting for the
// user.
enum class AssistantActivity {
    idle,
    working,
    attention
};

namespace assistantactivity {

// Waiting for the user outranks working; no count above zero is idle.
AssistantActivity from(int working, int needsYou);
QString rawValue(AssistantActivity activity);
std::optional<AssistantActivity> fromRawValue(const QString& raw);

}  // namespace assistantactivity
