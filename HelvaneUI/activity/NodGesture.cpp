/*
 * Maps a nod's kind and the fraction of it played to a pose, with no state between calls. A caller
 * draws a kind with pick, divides the elapsed time by duration and passes the fraction to pose.
 * Each kind starts and ends at rest, within rounding, so nods can follow one another without a
 * jump.
 */
#include "HelvaneUI/activity/NodGesture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nodgesture {

const QList<NodGesture>& allCases() {
    static const QList<NodGesture> cases{NodGesture::soft, NodGesture::twice, NodGesture::slow, NodGesture::turn};
    return cases;
}

double duration(NodGesture gesture) {
    switch (gesture) {
    case NodGesture::soft:
        return 0.62;
    case NodGesture::twice:
        return 0.9;
    case NodGesture::slow:
        return 1.15;
    case NodGesture::turn:
        return 1.0;
    }
    return 0;
}

NodPose pose(NodGesture gesture, double t) {
    // Not a number fails t > 0 and so becomes 0; std::min alone would let it through.
    const double p = t > 0 ? std::min(t, 1.0) : 0;
    // Smoothstep: slow at both ends, with 0, 0.5 and 1 left in place.
    const double e = p * p * (3 - 2 * p);
    const double s = std::sin(std::numbers::pi * e);
    switch (gesture) {
    case NodGesture::soft:
        return {0.85 * s, 0, 0};
    case NodGesture::twice: {
        // One sine per half: the first dip peaks at 0.6 when e is 0.25, both are back at 0 when e
        // is 0.5, and the second peaks at 0.45 when e is 0.75.
        const double u = 2 * e;
        return {0.6 * std::sin(std::numbers::pi * std::min(u, 1.0)) +
                    0.45 * std::sin(std::numbers::pi * std::max(u - 1, 0.0)),
                0, 0};
    }
    case NodGesture::slow:
        return {0.65 * s, 4.5 * s, 0};
    case NodGesture::turn:
        return {0.25 * s, -3 * s, 0.8 * s};
    }
    return {};
}

// The limits are cumulative, so the order of the tests matters: the shares are 42, 20, 20 and 18
// percent, and a draw of 0.7 gives two dips.
NodGesture pick(double r) {
    if (r < 0.42) {
        return NodGesture::soft;
    }
    if (r < 0.62) {
        return NodGesture::slow;
    }
    if (r < 0.82) {
        return NodGesture::twice;
    }
    return NodGesture::turn;
}

}  // namespace nodgesture
