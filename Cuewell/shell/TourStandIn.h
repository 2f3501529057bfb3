#pragma once

#include "Platform/defaults/Defaults.h"

#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the guided tour until it is built. It knows the scenes and
// which of them the user has seen ("cuewell.tour.seen"), so the first
// screen is chosen as it will be; playing shows nothing and ends at once.
class TourStandIn {
public:
    explicit TourStandIn(platform::Defaults& defaults) : defaults_(defaults) {}

    // The scenes in tour order.
    static const QStringList& scenes();
    // The scenes not yet recorded as seen, in tour order.
    QStringList unseen() const;

    bool showing() const { return false; }
    // Calls `then` at once with no size reached.
    void play(const QStringList& scenes, bool goesOn, bool aloud, std::optional<QSizeF> from,
              const std::function<void(std::optional<QSizeF>)>& then);
    void close() {}

private:
    platform::Defaults& defaults_;
};
