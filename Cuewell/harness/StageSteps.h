#pragma once

#include <QString>
#include <QUuid>

#include <optional>

// The steps of the deck-to-talk scenario's stage run, as it reads them from
// a "steps.txt" (StepFile.h), and the lines it logs of the talk.
namespace stagesteps {

struct Step {
    enum class Kind {
        // Feeds a recording, named by the second word, to the microphone.
        read,
        // Plays a recording, named by the second word, on the speakers as
        // the other side of a call, until the call's recogniser has heard
        // it through.
        call,
        // Asks for an answer to the room.
        ask,
        // On to the next script part, and back to the one before.
        next,
        back,
        // Near-silence for a while.
        pause,
    };
    Kind kind = Kind::pause;
    // The recording of a "read" or a "call"; none when the line names none.
    std::optional<QString> file;
    // The seconds of a pause: its last word as a number, else 1.
    double seconds = 1;

    bool operator==(const Step&) const = default;
};

// One line read as a step.
Step step(const QString& line);

// "started: " and the prompter's status, "-" without one.
QString started(const std::optional<QString>& status);
// "part 3" for a part shown, "part over" when the session stopped.
QString part(std::optional<int> index);
// "> " and the step's line.
QString stepLine(const QString& line);
// "   on stage [read 4]: " and the first 220 characters of the line.
QString onStage(int read, const QString& text);
// What the answer watch logs when the answer shown in place of the script
// changed from `before` to `now`; none when it did not change.
std::optional<QString> answerChange(const std::optional<QUuid>& before, const std::optional<QUuid>& now);

}  // namespace stagesteps
