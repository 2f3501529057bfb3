/*
 * Runs one repeating timer while its listener table holds an entry; joining and leaving both
 * settle the timer through update().
 */
#include "HelvaneUI/shell/SecondTick.h"

using namespace std::chrono_literals;

SecondTick& SecondTick::shared() {
    static SecondTick* tick = new SecondTick;
    return *tick;
}

void SecondTick::join(QObject* listener) {
    if (listeners_.contains(listener)) {
        return;
    }
    listeners_.insert(listener, connect(listener, &QObject::destroyed, this, [this, listener] { leave(listener); }));
    update();
}

void SecondTick::leave(QObject* listener) {
    const auto found = listeners_.constFind(listener);
    if (found == listeners_.cend()) {
        return;
    }
    // Without this, a listener that left and joined again would carry two destruction watches.
    disconnect(*found);
    listeners_.erase(found);
    update();
}

void SecondTick::update() {
    if (listeners_.isEmpty()) {
        ticking_.cancel();
    } else if (!ticking_.isPending()) {
        // Reached only when nothing is pending, so a later listener does not restart the beat.
        ticking_ = platform::Clock::shared().every(1000ms, this, [this] { emit ticked(); });
    }
}
