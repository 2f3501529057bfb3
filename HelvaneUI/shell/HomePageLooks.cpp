#include "HelvaneUI/shell/HomePageLooks.h"

#include "HelvaneUI/foundation/ShellMotion.h"

QColor HomePageLooks::putAwayFill() {
    return QColor(255, 255, 255, qRound(0.08 * 255));
}

Motion HomePageLooks::canvasMotion() {
    return ShellMotion::canvas();
}

Motion HomePageLooks::fadeMotion() {
    return Motion::easeOut(0.18);
}
