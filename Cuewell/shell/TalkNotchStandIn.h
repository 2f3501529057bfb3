#pragma once

#include <QSizeF>

#include <functional>
#include <optional>

// Stands in for the talk notch (learning how the user talks) until it is
// built: it never shows, and opening it ends at once.
class TalkNotchStandIn {
public:
    bool showing() const { return false; }
    bool hasModel() const { return false; }
    void unfold() {}
    // Calls `then` at once.
    void open(std::optional<QSizeF> from, const std::function<void()>& then);
};
