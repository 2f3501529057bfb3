#include "Platform/app/WorkAreaStrips.h"

#include <cstdlib>

namespace platform {
namespace {

// The work area is measured in device pixels and handed on in logical
// ones, so on a scaled screen it may lie a pixel off the strip's bottom.
bool atBottom(const std::optional<int>& strip, int top) {
    return strip && std::abs(*strip - top) <= 1;
}

}  // namespace

void WorkAreaStrips::reserve(const void* window, std::optional<int> bottom) {
    QList<std::optional<int>>& strips = strips_[window];
    if (!strips.isEmpty() && strips.last() == bottom) {
        return;
    }
    if (strips.isEmpty() && !bottom) {
        strips_.remove(window);
        return;
    }
    strips.append(bottom);
}

bool WorkAreaStrips::shows(int top) {
    bool shown = false;
    for (QList<std::optional<int>>& strips : strips_) {
        for (qsizetype at = strips.size() - 1; at >= 0; --at) {
            if (atBottom(strips.at(at), top)) {
                // The window manager has come to this strip: the earlier
                // ones it will not show again.
                strips.remove(0, at);
                shown = true;
                break;
            }
        }
    }
    if (!shown) {
        // The work area shows no strip of the program's: the window manager
        // has come to a window's dropping its strip, or has still to show
        // the one it reserves now. It reads each strip as it is now, so the
        // ones before will not come.
        for (QList<std::optional<int>>& strips : strips_) {
            strips.remove(0, strips.size() - 1);
        }
    }
    strips_.removeIf([](const auto& window) { return window.value() == QList<std::optional<int>>{std::nullopt}; });
    return shown;
}

}  // namespace platform
