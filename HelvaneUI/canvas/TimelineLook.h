#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QString>

#include <optional>

// How one moment of a timeline is marked and stressed by its state word,
// compared exactly: "now" pulses blue with a badge, "done" is ticked and
// dimmed, "waiting" has an amber dot, every other word (none, "Now",
// "working") is a plain ring.
struct TimelineLook {
    enum class Marker {
        live,
        tick,
        dot,
        ring
    };

    Marker marker = Marker::ring;
    // The time in blue; else in the palette's secondary.
    bool blueTime = false;
    bool boldTitle = false;
    // The title in the palette's secondary; else in its primary.
    bool dimTitle = false;
    bool badge = false;
    // The opacity of the white segment under the marker.
    double segmentAlpha = 0.11;

    static TimelineLook of(const std::optional<QString>& state);
    // Whether the moment at `position` of `count` has a segment under its
    // marker: all but the last.
    static bool hasSegment(qsizetype position, qsizetype count) { return position + 1 < count; }

    static QColor blue() { return {110, 168, 254}; }
    static QColor amber() { return {255, 179, 64}; }
    // The segments grow once, 0.6 s easing out, 0.1 s after the block
    // appears.
    static Motion growth();
};
