/*
 * Records each opening and runs the callback at once, or keeps it for finish() while held.
 */
#include "Cuewell/shell/TalkNotchStandIn.h"

#include <utility>

void TalkNotchStandIn::open(std::optional<QSizeF> from, const std::function<void()>& then) {
    opened.append(from);
    if (holds) {
        // An empty callback becomes a no-op because showing() tests then_.
        then_ = then ? then : [] {};
        return;
    }
    if (then) {
        then();
    }
}

void TalkNotchStandIn::finish() {
    if (const auto then = std::exchange(then_, nullptr)) {
        then();
    }
}
