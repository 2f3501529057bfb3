#include "HelvaneUI/foundation/SpringCurve.h"

#include "HelvaneUI/foundation/FoundationLogging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

double springProgress(double seconds, double response, double damping) {
    if (!(seconds > 0)) {
        return 0;
    }
    const double omega = 2 * std::numbers::pi / response;
    if (damping >= 1) {
        return 1 - (omega * seconds + 1) * std::exp(-omega * seconds);
    }
    const double omegaD = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-damping * omega * seconds) *
                   (std::cos(omegaD * seconds) + (damping * omega / omegaD) * std::sin(omegaD * seconds));
}

namespace {

constexpr double settleTolerance = 0.001;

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

// The time after which a spring whose overshoot is not drawn stays less
// than `drawnStep` short of its target: the last moment it is that far
// short, found on a step of a tenth of a millisecond (a frame is 16 ms),
// and rounded up to the animation's whole milliseconds.
double shortfallSeconds(double response, double damping, double drawnStep) {
    constexpr double step = 0.0001;
    double t = settleSeconds(response, damping);
    while (t > 0 && 1 - springProgress(t, response, damping) < drawnStep) {
        t -= step;
    }
    return std::ceil((t + step) * 1000) / 1000;
}

// Qt's easing curves take a plain function for custom shapes, without any
// parameters. Each distinct spring gets one of a fixed set of functions,
// each reading its own slot of this table; a program uses a few dozen
// springs at most.
constexpr int slotCount = 64;

struct SpringSlot {
    double response = 0;
    double damping = 0;
    double seconds = 0;
};

std::array<SpringSlot, slotCount>& springSlots() {
    static std::array<SpringSlot, slotCount> table;
    return table;
}

template <int Slot>
qreal slotEasing(qreal progress) {
    const SpringSlot& spring = springSlots()[Slot];
    return progress >= 1 ? 1 : springProgress(progress * spring.seconds, spring.response, spring.damping);
}

template <int... Slot>
constexpr std::array<QEasingCurve::EasingFunction, slotCount> slotFunctions(std::integer_sequence<int, Slot...>) {
    return {&slotEasing<Slot>...};
}

// The curve of a spring run for `seconds`, in the slot of that spring and
// length, or a new one.
SpringCurve springOver(double response, double damping, double seconds) {
    static const auto functions = slotFunctions(std::make_integer_sequence<int, slotCount>());
    static std::mutex guard;
    static int used = 0;
    const int durationMs = std::max(1, int(std::lround(seconds * 1000)));

    std::lock_guard lock(guard);
    for (int slot = 0; slot < used; ++slot) {
        const SpringSlot& known = springSlots()[slot];
        if (known.response == response && known.damping == damping && known.seconds == seconds) {
            QEasingCurve easing;
            easing.setCustomType(functions[slot]);
            return {easing, durationMs};
        }
    }
    if (used == slotCount) {
        // More distinct springs than slots: a decelerating curve of the
        // same length stands in rather than failing the animation.
        qCWarning(lcFoundation, "More than %d distinct springs; this one eases out instead", slotCount);
        return {QEasingCurve(QEasingCurve::OutCubic), durationMs};
    }
    springSlots()[used] = {response, damping, seconds};
    QEasingCurve easing;
    easing.setCustomType(functions[used]);
    ++used;
    return {easing, durationMs};
}

}  // namespace

SpringCurve SpringCurve::of(double response, double damping) {
    return springOver(response, damping, settleSeconds(response, damping));
}

SpringCurve SpringCurve::stoppingAtTarget(double response, double damping, double drawnStep) {
    return springOver(response, damping, shortfallSeconds(response, damping, drawnStep));
}
