#pragma once

#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class Prompter;
namespace platform {
class Defaults;
}

// The give-way walk: the sample line on stage, the panel open as in a call
// and kept beneath every window with clicks passing through, then for each
// give-way setting (see, side, down, stay) the pointer is put at four
// places around the panel and the panel's reaction at each is printed on
// one line. The pointer is the prompter's test pointer, or with the value
// "pointer" the real one, moved as a mouse moves it. Afterwards the setting is removed and the process ends with 0.
// Places are in points from the bottom left of the primary screen, y
// upwards, as window frames are given there. GUI thread only.
class GiveWayWalk {
public:
    struct Probe {
        QString label;
        QPointF at;
        platform::Milliseconds wait;
    };
    // The four probe places around the panel's frame (y upwards).
    static QList<Probe> probes(const QRectF& frame);
    // What the panel does now: "at the bottom", "open left"/"open right",
    // "see-through" or "in place".
    static QString reaction(const Prompter& prompter);

    // Frames and points between the screen's own coordinates (y downwards
    // from the top of the virtual desktop) and y upwards from the bottom of
    // a primary screen of that height.
    static QRectF upward(const QRectF& frame, double primaryHeight);
    static QPointF downward(const QPointF& point, double primaryHeight);

    // Moves the real pointer to a place of the screen (y downwards); when
    // there is none, the walk sets the prompter's test pointer instead.
    using Mover = std::function<void(QPointF)>;
    // The real pointer for the value "pointer".
    static bool movesRealPointer(const QString& value) { return value == QStringLiteral("pointer"); }

    static void prepare(Prompter& prompter, const Mover& mover, double primaryHeight);
    static QCoro::Task<> run(Prompter& prompter, platform::Defaults& defaults, Mover mover, double primaryHeight,
                             std::function<void(const QString&)> say, std::function<void(int)> exit);
};
