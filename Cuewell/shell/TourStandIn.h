#pragma once

#include "Platform/defaults/Defaults.h"

#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the guided tour until it is built. It knows the scenes and
// which of them the user has seen ("cuewell.tour.seen"), so the first
// screen is chosen as it will be; playing shows nothing and ends at once.
// A test may set `holds` to keep a played tour "showing" until it calls
// finish(), to see what waits for it.
class TourStandIn {
public:
    // What the tour was last asked to play.
    struct Play {
        QStringList scenes;
        bool goesOn = false;
        bool aloud = false;
        std::optional<QSizeF> from;
        bool operator==(const Play&) const = default;
    };

    explicit TourStandIn(platform::Defaults& defaults) : defaults_(defaults) {}

    // The scenes in tour order.
    static const QStringList& scenes();
    // The scenes not yet recorded as seen, in tour order.
    QStringList unseen() const;

    bool holds = false;
    QList<Play> plays;

    bool showing() const { return static_cast<bool>(then_); }
    // Calls `then` with no size reached (at once unless held).
    void play(const QStringList& scenes, bool goesOn, bool aloud, std::optional<QSizeF> from,
              const std::function<void(std::optional<QSizeF>)>& then);
    // Closes a held tour without going on.
    void close() { then_ = nullptr; }
    // Ends a held tour with the size its panel reached.
    void finish(std::optional<QSizeF> size);

private:
    platform::Defaults& defaults_;
    std::function<void(std::optional<QSizeF>)> then_;
};
