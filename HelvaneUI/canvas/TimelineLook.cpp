/*
 * Maps a moment's state word to a complete look by starting from the defaults and overriding only
 * what that word changes.
 */
#include "TimelineLook.h"

TimelineLook TimelineLook::of(const std::optional<QString>& state) {
    TimelineLook look;
    // A missing state becomes an empty word, which matches no branch and so keeps the plain ring.
    const QString word = state.value_or(QString());
    if (word == QLatin1String("now")) {
        look.marker = Marker::live;
        look.blueTime = true;
        look.boldTitle = true;
        look.badge = true;
    } else if (word == QLatin1String("done")) {
        look.marker = Marker::tick;
        look.dimTitle = true;
        look.segmentAlpha = 0.28;
    } else if (word == QLatin1String("waiting")) {
        look.marker = Marker::dot;
    }
    return look;
}

Motion TimelineLook::growth() {
    Motion motion = Motion::easeOut(0.6);
    motion.delayMs = 100;
    return motion;
}
