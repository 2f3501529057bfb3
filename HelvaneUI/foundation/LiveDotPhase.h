#pragma once

#include <optional>

// The pulsing ring of a live dot: its phase from 0 to 1 and what the phase
// does to the ring. A shared motion clock alone decides the phase when it
// is set; otherwise an animating dot pulses and a still one rests at 0.35.
namespace livedotphase {

inline constexpr double period = 1.8;
inline constexpr double stillPhase = 0.35;

bool animates(bool active, bool reduceMotion, bool isStaticRender);
// `pulse` is the animated half of the phase (0 to 1) of a pulsing dot.
double phase(std::optional<double> motionClock, bool animates, double pulse);
// The animated half of the phase at a time on a clock in seconds: the
// period's ease-out from 0 to 1, again each period.
double pulseAt(double seconds);
double ringScale(double phase);
double ringOpacity(double phase);

}  // namespace livedotphase
