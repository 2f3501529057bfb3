#pragma once

#include "Cuewell/harness/SoundFeeds.h"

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
    using Feed = SoundFeeds::Feed;

    static constexpr std::chrono::milliseconds listening{300};

    static QCoro::Task<> run(FlowRun& run, QString folder, SoundFeeds sounds);
};
