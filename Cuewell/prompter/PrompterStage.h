#pragma once

#include "Cuewell/prompter/PrompterLine.h"

#include <chrono>
#include <optional>

class Prompter;

// The line on stage, the one the user reads now, and the line that comes
// on stage next. A meeting's newest answer takes the stage unless the line
// there has not had time to be read; then it waits and the stage check of
// every heartbeat brings it on as soon as the stage is free. Runs on the
// GUI thread.
class PrompterStage {
public:
    // The reader's voice holds the stage this long after it last moved.
    static constexpr std::chrono::milliseconds voiceHold{1200};
    // The pointer may stray this far outside the panel while stepped back.
    static constexpr double backMargin = 6.0;

    explicit PrompterStage(Prompter& prompter) : prompter_(prompter) {}

    // The line on stage; the newest line when none is or it was dropped;
    // none without lines.
    std::optional<PrompterLine> onStage() const;
    // Whether the waiting line may come on stage now.
    bool stageFree() const;
    // Puts the waiting line on stage.
    void showNext();
    // The periodic checks of a running session, on every heartbeat.
    void checkStage();

    // How long a settled line of that many tokens holds the stage:
    // min(0.3 t + 1.5, 8) seconds.
    static std::chrono::milliseconds readingTime(qsizetype tokens);

private:
    Prompter& prompter_;
};
