#pragma once

#include <QList>

// The kinds of nod the home orb plays: one deep dip, two quick dips, a long
// dip with a tilt to the right, a small dip with a tilt left and a turn
// right.
enum class NodGesture {
    soft,
    twice,
    slow,
    turn
};

// One pose of a nod: the dip (positive is down), the tilt in degrees
// (positive is clockwise) and the sideways turn (positive is right), in
// pose units.
struct NodPose {
    double dy = 0;
    double tilt = 0;
    double dx = 0;

    bool operator==(const NodPose&) const = default;
};

namespace nodgesture {

// Every kind, in the order above.
const QList<NodGesture>& allCases();
// The gesture's length in seconds.
double duration(NodGesture gesture);
// The pose at a fraction of the gesture (0 the start, 1 the end); a
// fraction below 0 or not a number counts as 0, above 1 as 1.
NodPose pose(NodGesture gesture, double t);
// The gesture for a draw r from [0, 1): soft below 0.42, slow below 0.62,
// two dips below 0.82, else the turn.
NodGesture pick(double r);

}  // namespace nodgesture
