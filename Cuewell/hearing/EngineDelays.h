#pragma once

#include "Platform/clock/Clock.h"

#include <algorithm>
#include <cmath>

// The waits of the speech engines, given in seconds.
namespace enginedelays {

// Seconds as the clock's milliseconds, rounded.
inline platform::Milliseconds milliseconds(double seconds) {
    return platform::Milliseconds(std::llround(seconds * 1000));
}

// The wait before a new task after `errorsInARow` failures in a row: `first`
// after one, doubling with each further one, never more than 10 seconds, so
// a recogniser that keeps failing is not hammered.
inline double afterErrors(double first, int errorsInARow) {
    return std::min(first * std::pow(2.0, errorsInARow - 1), 10.0);
}

}  // namespace enginedelays
