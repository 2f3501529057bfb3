#include "HelvaneUI/shell/SetupLandingMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shares of the progress: the travel takes the first 78 %, the bounce the
// next 11 % and the settling the last 11 %.
constexpr double travelEnd = 0.78;
constexpr double bounceEnd = 0.89;
constexpr double phaseShare = 0.11;

constexpr double dotSide = 26;
// How much the dot shrinks while settling (to 2 by 2).
constexpr double settleShrink = 24;
// How much wider and flatter the dot grows at the height of the bounce.
constexpr double bounceStretch = 3;
constexpr double bounceDip = 18;
constexpr double landingBelowNotch = 11;
constexpr double riseAboveTop = 3;

double smoothstep(double x) {
    return x * x * (3 - 2 * x);
}

}  // namespace

QRectF SetupLandingMotion::frame(double t, const QRectF& start, const QRectF& screen, double anchorX,
                                 double notchDepth) {
    t = std::clamp(t, 0.0, 1.0);
    const double s = std::min(t / travelEnd, 1.0);
    const double q = 1 - s;
    const double m = smoothstep(s);
    const double b = t > travelEnd && t < bounceEnd ? std::sin(std::numbers::pi * (t - travelEnd) / phaseShare) : 0.0;
    const double k = smoothstep(std::max((t - bounceEnd) / phaseShare, 0.0));

    const double width = dotSide + q * q * (start.width() - dotSide) - settleShrink * k + bounceStretch * b;
    const double height = dotSide + q * q * (start.height() - dotSide) - settleShrink * k - bounceStretch * b;
    const double top = screen.y() + screen.height();
    const double landingY = top - std::max(notchDepth, 0.0) - landingBelowNotch;
    const QPointF from = start.center();
    const double centreX = anchorX + q * q * q * (from.x() - anchorX);
    const double centreY = from.y() + m * (landingY - from.y()) - bounceDip * b + k * (top + riseAboveTop - landingY);
    return {centreX - width / 2, centreY - height / 2, width, height};
}

QRectF SetupLandingMotion::flipped(const QRectF& frame, const QRectF& screen) {
    const double top = screen.y() + screen.height();
    return {frame.x(), screen.y() + top - (frame.y() + frame.height()), frame.width(), frame.height()};
}
