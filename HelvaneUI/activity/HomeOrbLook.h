#pragma once

#include "HelvaneUI/activity/NodGesture.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

// The home orb's rules as pure functions: where its eyes look, where a
// hovering pointer draws them, and the face it shows for a pose.
namespace homeorb {

// The fixed frame of the orb.
constexpr QSizeF frame{105, 73};

struct Attention {
    bool listening = false;
    bool typing = false;
    bool hover = false;
    QPointF pointer;
    QPointF focus;
    QPointF wander;
    bool working = false;
    bool hasUnseenResults = false;
};

// The gaze by priority: listening, typing, hover, a focus, working, unseen
// results, else the wander point.
QPointF look(const Attention& attention);
// A focus counts when either coordinate is non-zero (−0 is zero).
bool hasFocus(QPointF focus);
// The eye offset toward a pointer at a point of the frame.
QPointF pointerAt(QPointF location);
// The idle glance point at an index from 0 to 6.
QPointF wanderPoint(int index);
constexpr int wanderPoints = 7;

struct Face {
    QPointF gaze;
    double squint = 0;
    double tilt = 0;
    QPointF offset;

    bool operator==(const Face&) const = default;
};

struct FaceInputs {
    NodPose pose;
    // A pose given from outside, or the orb nodding along: the eyes follow
    // the nod instead of `look`.
    bool followsNod = false;
    QPointF look;
    bool listening = false;
    double level = 0;
    double blink = 0;
    bool reduceMotion = false;
};

Face face(const FaceInputs& inputs);

}  // namespace homeorb
