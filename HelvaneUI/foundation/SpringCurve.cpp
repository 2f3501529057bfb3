#include "HelvaneUI/foundation/SpringCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double springProgress(double seconds, double response, double damping) {
    if (!(seconds > 0)) {
        return 0;
    }
    const double omega = 2 * std::numbers::pi / response;
    if (damping >= 1) {
        return 1 - (omega * seconds + 1) * std::exp(-omega * seconds);
    }
    const double omegaD = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-damping * omega * seconds)
                   * (std::cos(omegaD * seconds) + (damping * omega / omegaD) * std::sin(omegaD * seconds));
}

namespace {

constexpr double settleTolerance = 0.001;
constexpr int samples = 64;

// The time after which the spring stays within the tolerance of its target,
// from the envelope of its motion; an undamped spring never settles and is
// cut off at ten periods.
double settleSeconds(double response, double damping) {
    const double omega = 2 * std::numbers::pi / response;
    const double longest = 10 * response;
    if (damping <= 0) {
        return longest;
    }
    auto envelope = [&](double t) {
        if (damping >= 1) {
            return (omega * t + 1) * std::exp(-omega * t);
        }
        const double omegaD = omega * std::sqrt(1 - damping * damping);
        return std::exp(-damping * omega * t) * (1 + damping * omega / omegaD);
    };
    double low = 0;
    double high = longest;
    if (envelope(high) > settleTolerance) {
        return longest;
    }
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (envelope(middle) > settleTolerance ? low : high) = middle;
    }
    return high;
}

}  // namespace

SpringCurve SpringCurve::of(double response, double damping) {
    const double seconds = settleSeconds(response, damping);
    QEasingCurve easing(QEasingCurve::TCBSpline);
    for (int i = 1; i < samples; ++i) {
        const double progress = double(i) / samples;
        easing.addTCBSegment(QPointF(progress, springProgress(progress * seconds, response, damping)), 0, 0, 0);
    }
    easing.addTCBSegment(QPointF(1, 1), 0, 0, 0);
    return {easing, std::max(1, int(std::lround(seconds * 1000)))};
}
