#pragma once

#include "Cuewell/prompter/PrompterFocusRow.h"
#include "Cuewell/prompter/PrompterLine.h"

#include <QDateTime>
#include <QList>

#include <chrono>
#include <functional>
#include <optional>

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

    // What the rows read of the session.
    struct Facts {
        // The line on stage, the waiting line, and the line shown while
        // stepped back.
        std::function<std::optional<PrompterLine>()> onStage;
        std::function<std::optional<PrompterLine>()> next;
        std::function<std::optional<PrompterLine>()> shownLine;
        // How many places the user stepped back.
        std::function<int()> back;
        std::function<int()> focusStep;
        // When the focus step last moved, and the reader's voice last moved
        // the line on stage (invalid when never).
        std::function<QDateTime()> focusStepAt;
        std::function<QDateTime()> voiceAt;
        std::function<bool()> micOn;
        // A line is waiting to come on stage.
        std::function<bool()> waiting;
    };
    // What the rows change in the session.
    struct Calls {
        // Moves the focus step, now.
        std::function<void(int)> setFocusStep;
        // Puts the waiting line on stage.
        std::function<void()> showNext;
    };

    FocusRows(Facts facts, Calls calls) : facts_(std::move(facts)), calls_(std::move(calls)) {}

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

    Facts facts_;
    Calls calls_;
};
