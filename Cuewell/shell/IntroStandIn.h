#pragma once

#include <QSizeF>

#include <functional>
#include <optional>

// Stands in for the narrated introduction until it is built: it never
// shows, and playing it ends at once, so what follows it still runs.
class IntroStandIn {
public:
    // Whether its panel is on screen; never.
    bool showing() const { return false; }
    // Calls `then` at once with no size reached.
    void play(bool goesOn, const std::function<void(std::optional<QSizeF>)>& then);
    void skip() {}
};
