#pragma once

#include "Cuewell/harness/SoundFeeds.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/TalkShow.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

class Prompter;
class Stage;

// The deck-to-talk scenario's stage run: the talk's flow read aloud against
// the live prompter without a person. The prompter starts in read-aloud
// mode listening to a feed the run holds instead of the microphone, and the
// steps of the run folder's "steps.txt" feed it recordings and
// near-silence, play the other side of a call on the speakers, ask for an
// answer and move between parts, each logged with what is on stage. In
// lag mode every recording read is measured for how far the prompter's
// following lags behind it (FollowLag.h), and the stage and the panel stay
// beneath every other window, invisible to the mouse. GUI thread only.
class StageRun {
public:
    struct Parts {
        Prompter& prompter;
        TalkShow& show;
        Stage& stage;
        SoundFeeds sounds;
    };
    struct Choice {
        Flow flow;
        // The run folder.
        QString folder;
        TalkShow::Place place = TalkShow::Place::here;
        bool lag = false;
    };

    // How often the answer shown in place of the script is looked at, and
    // how often a measured reading samples the prompter.
    static constexpr std::chrono::milliseconds answerWatch{200};
    static constexpr std::chrono::milliseconds sampling{20};
    // How long a call's player is met with near-silence on the microphone
    // at a time.
    static constexpr double callQuiet = 0.1;
    // The player of a call's recording, run with the file as its one
    // argument.
    static inline const QString player = QStringLiteral("/usr/bin/paplay");

    // Runs the steps and calls `end` with 0.
    static QCoro::Task<> run(Parts parts, Choice choice, std::function<void(int)> end);
};
