#pragma once

#include <QSizeF>

#include <functional>
#include <optional>

// Stands in for the narrated introduction until it is built: it never
// shows, and playing it ends at once, so what follows it still runs. A test
// may set `holds` to keep a played introduction "showing" until it calls
// finish(), to see what waits for it.
class IntroStandIn {
public:
    bool holds = false;
    // How often it was asked to play, and whether more followed the last.
    int plays = 0;
    bool goesOn = false;

    // Whether its panel is on screen.
    bool showing() const { return static_cast<bool>(then_); }
    // Calls `then` with no size reached (at once unless held).
    void play(bool goesOn, const std::function<void(std::optional<QSizeF>)>& then);
    void skip() { finish(std::nullopt); }
    // Ends a held introduction with the size its panel reached.
    void finish(std::optional<QSizeF> size);

private:
    std::function<void(std::optional<QSizeF>)> then_;
};
