#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The steps of a rehearsal out loud in the flow editor, as the deck-to-talk
// scenario reads them from a "steps.txt" (StepFile.h), and the status line
// it logs after each.
namespace editorsteps {

struct Step {
    enum class Kind {
        // Plays a recording, named by the second word, into the rehearsal.
        read,
        // Moves the rehearsal to a line.
        line,
        // Ends the steps.
        stop,
        // Near-silence for a while.
        pause,
    };
    Kind kind = Kind::pause;
    // The recording of a "read"; none when the line names none.
    std::optional<QString> file;
    // The line index of a "line": the second word as a whole number less
    // one, the first line for none, no number, or a number of 0 or less.
    int line = 0;
    // The seconds of a pause: its last word as a number, else 1.
    double seconds = 1;

    bool operator==(const Step&) const = default;
};

// One line read as a step.
Step step(const QString& line);

// What the rehearsal reader shows: "said 3/7, light 4" and ", WAITING"
// while it waits for the speaker.
QString reader(int said, int words, int light, bool away);
// "<step>: line 3 of 12, <state>", the state being the reader's, or
// "over: " and the editor's note ("-" without one) once it has stopped.
QString status(const QString& step, int line, int lines, const std::optional<QString>& reader,
               const std::optional<QString>& note);
// "not listening: " and the editor's note, "-" without one.
QString notListening(const std::optional<QString>& note);

}  // namespace editorsteps
