/*
 * Supplies the fixed fonts and colours of the now-playing widget, the sizes derived from the cover
 * backdrop and the motions of its cover, bar and text. It holds no state: a size or motion that
 * varies depends only on the arguments passed in.
 */
#include "HelvaneUI/widgets/NowPlayingLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/widgets/CoverBackdrop.h"

#include <algorithm>

QColor NowPlayingLooks::artPlaceholder() {
    return lookcolour::white(0.08);
}

QColor NowPlayingLooks::artShadow() {
    return lookcolour::withOpacity(Qt::black, 0.35);
}

double NowPlayingLooks::backdropWidth() {
    // The margin counts twice, once for each side of the frame.
    return coverbackdrop::frame.width() + 2 * coverbackdrop::margin;
}

double NowPlayingLooks::backdropHeight() {
    return coverbackdrop::frame.height() + 2 * coverbackdrop::margin;
}

double NowPlayingLooks::backdropMargin() {
    return coverbackdrop::margin;
}

QFont NowPlayingLooks::titleFont() {
    return Fonts::font(14.5, QFont::DemiBold);
}

QFont NowPlayingLooks::artistFont() {
    return Fonts::font(12);
}

QFont NowPlayingLooks::messageFont() {
    return Fonts::font(12);
}

QFont NowPlayingLooks::timeFont() {
    return Fonts::tabular(10);
}

QColor NowPlayingLooks::groove() {
    return lookcolour::white(0.12);
}

QColor NowPlayingLooks::played() {
    return lookcolour::white(0.9);
}

double NowPlayingLooks::barHeight(bool dragging) {
    return dragging ? 9 : 5;
}

double NowPlayingLooks::playedWidth(double fraction, double width) {
    // A fraction of 1.2 in a bar 200 wide gives 200, and -0.1 gives 0. A negative width counts as
    // 0.
    return std::clamp(fraction, 0.0, 1.0) * std::max(width, 0.0);
}

// The spring takes the response first and then the damping.
Motion NowPlayingLooks::artScale(bool still) {
    return still ? Motion::none() : Motion::spring(0.4, 0.72);
}

Motion NowPlayingLooks::barThickness(bool still) {
    return still ? Motion::none() : Motion::spring(0.25, 0.8);
}

Motion NowPlayingLooks::artFade(bool still) {
    return still ? Motion::none() : Motion::easeOut(0.25);
}

Motion NowPlayingLooks::textFade(bool still) {
    return still ? Motion::none() : Motion::easeInOut(0.25);
}
