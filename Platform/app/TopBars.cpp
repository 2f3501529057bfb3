/*
 * Stores a screen's bar height when no own strip hides it, and returns the stored height
 * otherwise.
 */
#include "Platform/app/TopBars.h"

#include <algorithm>

namespace platform {

int TopBars::measure(const QString& screen, int workAreaTop, bool ownStrip) {
    if (ownStrip) {
        return measured_.value(screen, 0);
    }
    const int bar = std::max(workAreaTop, 0);
    measured_.insert(screen, bar);
    return bar;
}

}  // namespace platform
