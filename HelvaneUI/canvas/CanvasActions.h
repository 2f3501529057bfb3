#pragma once

#include <QString>

#include <functional>

// How a canvas block asks its host to act for the user: `send` hands a
// finished text to the AI as the user's next message, `draft` puts it into
// the user's message field. Both are called on the GUI thread with the
// complete text; without a host they do nothing.
struct CanvasActions {
    using Action = std::function<void(const QString&)>;

    Action send = [](const QString&) {};
    Action draft = [](const QString&) {};
};
