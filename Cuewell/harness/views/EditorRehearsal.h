#pragma once

#include "Cuewell/prompter/Microphone.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

class FlowRun;

// The flow editor's rehearsal out loud as the deck-to-talk scenario runs it:
// the rehearsal starts at the first line, listening to a feed the scenario
// holds instead of the microphone, and the steps of the folder's
// "steps.txt" play its recordings and near-silence into that feed, move
// it to a line or end it, each followed by a stamped status line of where
// the rehearsal stands. A rehearsal that does not listen ends the steps with
// "not listening: " and the editor's note. GUI thread only.
class EditorRehearsal {
public:
    using Feed = Microphone::Tap;
    // A recording played into a feed at its natural pace, and near-silence
    // for a while; each returns once all of it was fed.
    struct Sounds {
        std::function<QCoro::Task<>(QString file, Feed feed)> speak;
        std::function<QCoro::Task<>(platform::Seconds seconds, Feed feed)> quiet;
    };

    static constexpr std::chrono::milliseconds listening{300};

    static QCoro::Task<> run(FlowRun& run, QString folder, Sounds sounds);
};
