#pragma once

#include "Cuewell/style/TalkModel.h"

#include <QVariantMap>

// How the record button draws in a phase at a microphone level: its halo
// swelling with the level while recording, the disc, the symbol or the
// activity indicator in the middle, whether it takes clicks, its tooltip.
class RecordButtonLook {
public:
    static constexpr double side = 76;
    static constexpr double disc = 56;
    // The halo's scale: 1 + min(5 x level, 0.34) while recording, else 0.9.
    static double haloScale(TalkModel::Phase phase, float level);
    static QVariantMap of(TalkModel::Phase phase, float level);
};
