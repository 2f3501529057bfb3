#pragma once

#include "Cuewell/harness/SoundFeeds.h"

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

class Permissions;
class Prompter;
class Stage;
class TalkShow;
class Works;

// The deck-to-talk scenario: the deck of "CUEWELL_FLOW" taken as the talk
// and printed, then one branch: the card branch (the card, the works, the
// prompter's looks and the flow editor), the stage film, the stage run or
// the write branch. The talk, its agents' folder and the prompter's
// settings are the harness home's, so a run never touches the user's own.
// GUI thread only.
class DeckToTalk {
public:
    using Say = std::function<void(const QString&)>;

    struct Parts {
        Prompter& prompter;
        // Made on first use: the talk when the deck is taken, after the
        // prompter is set up.
        std::function<TalkShow&()> show;
        std::function<Stage&()> stage;
        std::function<Works&()> works;
        // What the flow editor's rehearsals ask for.
        std::function<Permissions&()> permissions;
        // Recordings and near-silence for the rehearsal and the stage run.
        SoundFeeds sounds;
    };

    // Sets the prompter up for the run: its home a private folder in the
    // harness home, its saved settings, "CUEWELL_FLOW_TEXT" as its script,
    // script mode.
    static void prepare(Prompter& prompter, const QProcessEnvironment& environment);
    // Runs the scenario and ends the process with its status through `end`.
    static QCoro::Task<> run(Parts parts, QString value, QProcessEnvironment environment, Say say,
                             std::function<void(int)> end);
};
