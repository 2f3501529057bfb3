/*
 * Plays nothing: play() records the request and answers at once or, when held, leaves the answer
 * to finish().
 */
#include "Cuewell/shell/IntroStandIn.h"

#include <utility>

void IntroStandIn::play(bool more, const std::function<void(std::optional<QSizeF>)>& then) {
    ++plays;
    goesOn = more;
    if (holds) {
        // showing() tests this callback, so a missing one is replaced by one that does nothing.
        then_ = then ? then : [](std::optional<QSizeF>) {};
        return;
    }
    if (then) {
        then(std::nullopt);
    }
}

void IntroStandIn::finish(std::optional<QSizeF> size) {
    // Emptied before the call, so the callback sees showing() as false and a second finish() does
    // nothing.
    if (const auto then = std::exchange(then_, nullptr)) {
        then(size);
    }
}
