/*
 * Works out the orb's gaze and face from plain inputs and keeps no state, so equal inputs give
 * equal results. A caller passes the outcome of `look` on in `FaceInputs`, and `face` uses it
 * unless the eyes follow a nod.
 */
#include "HelvaneUI/activity/HomeOrbLook.h"

#include <QList>

#include <algorithm>

namespace homeorb {

QPointF look(const Attention& a) {
    if (a.listening) {
        return {5, 0};
    }
    if (a.typing) {
        return {1, 6};
    }
    if (a.hover) {
        return a.pointer;
    }
    if (hasFocus(a.focus)) {
        return a.focus + 0.35 * a.wander;
    }
    if (a.working) {
        return {0.6 * a.wander.x(), 0.3 * a.wander.y() - 3};
    }
    if (a.hasUnseenResults) {
        return {4, -1};
    }
    return a.wander;
}

bool hasFocus(QPointF focus) {
    return focus.x() != 0 || focus.y() != 0;
}

QPointF pointerAt(QPointF location) {
    // A pointer at (80, 50) gives (4, 2); far from the centre the offset stops at 5 across and 4
    // up or down.
    return {std::clamp((location.x() - 52) / 7, -5.0, 5.0), std::clamp((location.y() - 36) / 7, -4.0, 4.0)};
}

QPointF wanderPoint(int index) {
    static const QList<QPointF> points{{0, 0}, {-4, -1}, {4, 0}, {2, 3}, {-3, 2}, {0, 0}, {0, -3}};
    return points.value(index);
}

Face face(const FaceInputs& in) {
    Face face;
    face.gaze = in.followsNod ? QPointF(2 * in.pose.dx, 1.5) : in.look;
    // A full blink of 1 outweighs the voice's squint, which ends at 0.25.
    face.squint = in.listening ? std::max(in.blink, 0.25 * std::min(in.level, 1.0)) : std::max(in.blink, 0.0);
    if (in.listening && !in.reduceMotion) {
        // Level 0 tilts by 10 without lift; level 1 tilts by 3 and raises the face by 7.
        face.tilt = 10 - 7 * in.level;
        face.offset = QPointF(3, -7 * in.level);
    } else {
        face.tilt = in.pose.tilt;
        face.offset = QPointF(2.5 * in.pose.dx, 3.5 * in.pose.dy);
    }
    return face;
}

}  // namespace homeorb
