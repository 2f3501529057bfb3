#pragma once

#include "Cuewell/prompter/PrompterFocusRow.h"
#include "Cuewell/prompter/PrompterLine.h"

#include <QList>

#include <chrono>
#include <optional>

class Prompter;

// The rows of the large read-along view: the line on stage cut into its
// display groups from the focus step on, then the waiting line, at most
// five rows; or, while the user looks back, the first groups of the line
// looked at. Also moves the focus step with the reader's voice or on a
// timer, and by the user's hand. GUI thread.
class FocusRows {
public:
    static constexpr int mostRows = 5;
    // Recognised words this recent count as the voice moving the rows.
    static constexpr std::chrono::milliseconds wordsFresh{800};

    // What the timed step needs to know of the moment.
    struct Moment {
        bool micOn = false;
        // Recognised words arrived within `wordsFresh`.
        bool wordsRecent = false;
        // Time on the current group.
        std::chrono::milliseconds onGroup{0};
    };

    explicit FocusRows(Prompter& prompter) : prompter_(prompter) {}

    // The rows of a staged line from `focusStep` on, followed by those of
    // the waiting line.
    static QList<PrompterFocusRow> of(const std::optional<PrompterLine>& staged,
                                      const std::optional<PrompterLine>& next, int focusStep);
    // The first groups of a line looked back at, without progress.
    static QList<PrompterFocusRow> lookingBack(const PrompterLine& line);
    // Where the focus step of a staged line goes now; none to stay.
    static std::optional<int> stepped(const PrompterLine& staged, int focusStep, const Moment& moment);

    // The rows the view shows now.
    QList<PrompterFocusRow> rows() const;
    // One run of the stepping rule (the heartbeat's, while the view is on).
    void step();
    // The user's step: the next group, or the waiting line on stage.
    void advance();

private:
    void setStep(int step);

    Prompter& prompter_;
};
