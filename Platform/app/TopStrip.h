#pragma once

#include <QList>
#include <QRect>

namespace platform {

// The strip of the desktop's top edge a panel resting at the top of a
// screen keeps other windows out of. The window manager measures such a
// reservation from the top of the whole desktop, so only a screen that
// touches that edge can reserve a strip of its own: on a screen placed
// below another, it would reserve the upper screen's columns down to the
// panel too.
class TopStrip {
public:
    // From the top of the screen the resting frame lies on (global
    // coordinates, its centre decides) to the frame's bottom, across the
    // frame's span; empty for an empty frame, a frame on no screen of
    // `screens`, or a screen whose top is below the desktop's top edge.
    static QRect reserved(const QRect& resting, const QList<QRect>& screens);
};

}  // namespace platform
