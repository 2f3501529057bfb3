/*
 * Finds the screen under the frame's centre and, if its top is the topmost of all, returns the
 * strip above and behind the frame.
 */
#include "Platform/app/TopStrip.h"

#include <algorithm>

namespace platform {

QRect TopStrip::reserved(const QRect& resting, const QList<QRect>& screens) {
    if (resting.isEmpty() || screens.isEmpty()) {
        return {};
    }
    const auto on = std::find_if(screens.begin(), screens.end(),
                                 [&](const QRect& screen) { return screen.contains(resting.center()); });
    if (on == screens.end()) {
        return {};
    }
    const int desktopTop = std::min_element(screens.begin(), screens.end(), [](const QRect& a, const QRect& b) {
                               return a.top() < b.top();
                           })->top();
    if (on->top() != desktopTop) {
        return {};
    }
    // QRect's bottom() is the last row inside, hence the 1: a frame at y 10, 30 high, on a screen
    // at 0 gives height 40.
    return QRect(resting.left(), on->top(), resting.width(), resting.bottom() + 1 - on->top());
}

}  // namespace platform
