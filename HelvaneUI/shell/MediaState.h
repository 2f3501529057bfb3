#pragma once

#include "HelvaneKit/connect/DataProvenance.h"

#include <QString>

// What is playing, as the notch's media surface shows it: the title, the
// source as text, whether it plays or is paused, and where the state came
// from.
struct MediaState {
    QString title;
    QString source;
    bool isPlaying = false;
    DataProvenance provenance;

    bool operator==(const MediaState&) const = default;
};

size_t qHash(const MediaState& media, size_t seed = 0);
