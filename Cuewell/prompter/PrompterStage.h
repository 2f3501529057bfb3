#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>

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

    // Where the pointer is and the panel's frame, in global points.
    struct PanelAt {
        QPointF pointer;
        QRectF frame;
    };
    // What the stage reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        std::function<const QList<PrompterLine>&()> lines;
        std::function<std::optional<QUuid>()> stage;
        std::function<std::optional<QUuid>()> waiting;
        // When the reader's voice last moved the line on stage (invalid when
        // never), and when a line's answer was complete.
        std::function<QDateTime()> voiceAt;
        std::function<std::optional<QDateTime>(const QUuid&)> settledAt;
        // How many places the user stepped back, and the large read-along
        // view is on.
        std::function<int()> back;
        std::function<bool()> focus;
        // The panel, once there is one.
        std::function<std::optional<PanelAt>()> panel;
    };
    // What the stage changes and the collaborators its checks call.
    struct Calls {
        std::function<void(const std::optional<QUuid>&)> setStage;
        std::function<void(const std::optional<QUuid>&)> setWaiting;
        // Moves the focus step, now.
        std::function<void(int)> setFocusStep;
        std::function<void(int)> setBack;
        // The periodic checks of the microphone, the reader's voice, the
        // turn rule and the read-along view.
        std::function<void()> checkMicrophone;
        std::function<void()> expectWords;
        std::function<void()> moveGuess;
        std::function<void()> checkTurn;
        std::function<void()> stepFocus;
    };

    PrompterStage(Facts facts, Calls calls) : facts_(std::move(facts)), calls_(std::move(calls)) {}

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
    Facts facts_;
    Calls calls_;
};
