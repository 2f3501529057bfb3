#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the You page's speaking-style and languages sections move, and what
// is left of it for a user who asked for less motion: then nothing slides,
// springs or grows; what fades still fades, and sizes change in the short
// shared ease-in-out.
class StyleMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // What moved the page's column last, so its sections follow the change
    // with the curve that belongs to it.
    enum class Change {
        // The way: the cards fade over 0.18 s.
        way,
        // The phase, the style text being there or not, the note: the
        // app's spring.
        column
    };
    Q_ENUM(Change)

    // The column's sections and the languages' cue row: the app's spring.
    Q_INVOKABLE static Motion column(bool reduceMotion);
    // How the column's heights follow a change.
    Q_INVOKABLE static Motion resize(Change change, bool reduceMotion);
    // The way cards fading into each other.
    Q_INVOKABLE static Motion way(bool reduceMotion);
    // A new topic fading over the old one.
    Q_INVOKABLE static Motion topic(bool reduceMotion);
    // The recording's status line fading into the next, and the measured
    // pace fading in.
    Q_INVOKABLE static Motion crossFade(bool reduceMotion);
    // A refinement chip's symbol replaced, and the copy link's symbol and
    // text.
    Q_INVOKABLE static Motion toggle(bool reduceMotion);
    // The picker's pill sliding to the segment clicked; under reduced motion
    // it is at once where it belongs.
    Q_INVOKABLE static Motion pill(bool reduceMotion);
    // The record button's halo following the level.
    Q_INVOKABLE static Motion halo(bool reduceMotion);
    // A step of the road lighting up: a colour, the same for everyone.
    Q_INVOKABLE static Motion lit(bool reduceMotion);
    // How far a section that comes and goes slides, as a share of its own
    // height: all of it, or nothing under reduced motion.
    Q_INVOKABLE static double travel(bool reduceMotion);
    // The scale a replaced symbol shrinks to as it leaves and grows from as
    // its successor comes; 1 under reduced motion (a cross-fade).
    Q_INVOKABLE static double swapScale(bool reduceMotion);
};
