#pragma once

#include "Cuewell/talks/Flow.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The deck-to-talk scenario's choices, from the environment as it was when
// launching finished: the deck files, the branch that runs after the deck
// is read, with the flow it takes, and the stage film's dwell.
class DeckScenario {
public:
    enum class Branch {
        // "CUEWELL_CARD": the deck card, the works and the prompter's looks.
        card,
        // "CUEWELL_STAGE" with a flow: the stage filmed part by part.
        stageFilm,
        // "CUEWELL_RUN" with a "CUEWELL_WITH" flow: a talk played from
        // recorded speech.
        stageRun,
        // Otherwise: an AI writes the flow.
        write,
    };
    struct Choice {
        Branch branch = Branch::write;
        // The stage film's or the stage run's flow.
        std::optional<Flow> flow;
    };

    // The first branch whose variables are there, in the order card, stage
    // film, stage run, write; a flow file that does not read or decode
    // passes its branch over.
    static Choice choose(const QProcessEnvironment& environment);
    // The flow in a JSON file; none when it does not read or decode.
    static std::optional<Flow> flowFile(const QString& path);
    // The value split at every ",", empty pieces dropped, nothing trimmed,
    // each made absolute against the current folder.
    static QStringList deckFiles(const QString& value);
    // How long the stage film shows each part: "CUEWELL_EACH" in seconds,
    // 2 when it is absent or no number.
    static double dwell(const QProcessEnvironment& environment);
};
