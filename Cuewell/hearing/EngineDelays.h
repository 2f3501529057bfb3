#pragma once

#include "Platform/clock/Clock.h"

#include <algorithm>
#include <cmath>

// The waits of the speech engines.
namespace enginedelays {

// A wait as the clock's milliseconds, rounded.
inline platform::Milliseconds milliseconds(platform::Seconds wait) {
    return std::chrono::round<platform::Milliseconds>(wait);
}

// The wait before a new task after `errorsInARow` failures in a row: `first`
// after one, doubling with each further one, never more than 10 seconds, so
// a recogniser that keeps failing is not hammered.
inline platform::Seconds afterErrors(platform::Seconds first, int errorsInARow) {
    return std::min(first * std::pow(2.0, errorsInARow - 1), platform::Seconds(10.0));
}

}  // namespace enginedelays
