/*
 * Works out a track's position from its last sample, and compares the widget records field by
 * field, their texts through Canonical::equal.
 */
#include "HelvaneUI/canvas/CanvasWidgetRecords.h"

#include "HelvaneKit/text/Canonical.h"

#include <algorithm>

std::optional<double> NowPlaying::positionAt(const QDateTime& moment) const {
    if (!position) {
        return std::nullopt;
    }
    double at = *position;
    if (playing) {
        // Milliseconds become seconds before the rate applies: sampled at 60 s and read 2500 ms
        // later at rate 2, the position is 65 s. A moment before the sample moves it back.
        at += double(sampledAt.msecsTo(moment)) / 1000.0 * rate;
    }
    at = std::max(at, 0.0);
    // Without a duration the position has no upper limit.
    if (duration) {
        at = std::min(at, *duration);
    }
    return at;
}

bool NowPlaying::operator==(const NowPlaying& other) const {
    // The sample time counts, so a newer sample of the same track at the same position is unequal.
    return Canonical::equal(app, other.app) && Canonical::equal(title, other.title) &&
           Canonical::equal(artist, other.artist) && playing == other.playing && position == other.position &&
           duration == other.duration && artworkUrl == other.artworkUrl && sampledAt == other.sampledAt &&
           rate == other.rate;
}

bool TodayItem::operator==(const TodayItem& other) const {
    return Canonical::equal(id, other.id) && time == other.time && Canonical::equal(title, other.title) &&
           Canonical::equal(kind, other.kind) && color == other.color;
}

bool QuickNote::operator==(const QuickNote& other) const {
    return Canonical::equal(id, other.id) && Canonical::equal(text, other.text) && done == other.done &&
           pinned == other.pinned && created == other.created;
}

bool LyricLine::operator==(const LyricLine& other) const {
    return time == other.time && Canonical::equal(text, other.text);
}
