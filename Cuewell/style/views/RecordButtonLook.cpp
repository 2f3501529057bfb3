/*
 * Maps a phase and a microphone level to the values the record button draws with. It keeps no
 * state, so the caller asks again when either changes.
 */
#include "Cuewell/style/views/RecordButtonLook.h"

#include "Cuewell/settings/views/Look.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

double RecordButtonLook::haloScale(TalkModel::Phase phase, float level) {
    if (phase != TalkModel::Phase::Recording) {
        return 0.9;
    }
    // A level of 0.04 gives 1.2; from 0.068 up the scale stays at 1.34, so loud speech can't swell
    // the halo further.
    return 1.0 + static_cast<double>(std::min(5.0F * level, 0.34F));
}

QVariantMap RecordButtonLook::of(TalkModel::Phase phase, float level) {
    using Phase = TalkModel::Phase;
    const bool recording = phase == Phase::Recording;
    // These are the phases in which the button takes no clicks, as enabled is the reverse of busy.
    const bool busy = phase == Phase::Starting || phase == Phase::Writing;
    QColor halo = Look::bad();
    // Outside recording the halo is fully transparent, but its colour is still in the map.
    halo.setAlphaF(recording ? 0.22F : 0.0F);
    return {
        {u"recording"_s, recording},
        {u"busy"_s, busy},
        {u"enabled"_s, !busy},
        {u"haloColor"_s, halo},
        {u"haloScale"_s, haloScale(phase, level)},
        {u"discColor"_s, Look::bad()},
        {u"symbol"_s, recording ? u"stop.fill"_s : u"mic.fill"_s},
        {u"symbolSize"_s, recording ? 18 : 20},
        {u"symbolColor"_s, recording ? QColor(Qt::white) : Look::window()},
        {u"tooltip"_s, recording ? u"Stop"_s : u"Start talking"_s},
        {u"side"_s, side},
        {u"disc"_s, disc},
    };
}
