#pragma once

#include <algorithm>
#include <cmath>

// The width of a progress fill in a track `width` wide: the share clamped
// to 0 … 1 (one that is not a number fills nothing), and never narrower
// than `thinnest`, so a bar that has just begun still shows.
inline double trackFill(double share, double width, double thinnest) {
    const double clamped = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
    return std::max(clamped * width, thinnest);
}
