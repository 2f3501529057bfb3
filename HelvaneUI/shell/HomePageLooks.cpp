/*
 * Computes the home page looks that are not plain constants.
 */
#include "HelvaneUI/shell/HomePageLooks.h"

#include "HelvaneUI/foundation/ShellMotion.h"

#include <algorithm>

QColor HomePageLooks::putAwayFill(const Palette& palette) {
    // Compares the whole palette with the dark one; any other palette gets black.
    const int shade = palette == Palette::dark() ? 255 : 0;
    return QColor(shade, shade, shade, qRound(0.08 * 255));
}

// With the offset of -6, a corner at (10, 3) gives (4, 0).
QPointF HomePageLooks::putAwayPlace(QPointF corner) {
    return {std::max(corner.x() + putAwayOffset, 0.0), std::max(corner.y() + putAwayOffset, 0.0)};
}

Motion HomePageLooks::canvasMotion() {
    return ShellMotion::canvas();
}

Motion HomePageLooks::fadeMotion() {
    return Motion::easeOut(0.18);
}
