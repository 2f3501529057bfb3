#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

// The first-run walks. The talk notch check prints the talk notch's state
// four times a second until the notch finishes (the application then ends
// the process). The setup walk moves the setup window on five times, 1.4 s
// apart, which finishes setup and starts the introduction; once the tour
// shows it is closed 4 s later, the talk notch that follows is moved on
// twice, and the application is asked to end. Every wait is on the shared
// clock. GUI thread only.
class SetupWalk {
public:
    static constexpr int setupSteps = 5;

    // The talk notch check's loop; it runs until the process ends or
    // `alive` says the application went.
    static QCoro::Task<> printTalkNotch(std::function<QString()> state, std::function<bool()> alive,
                                        std::function<void(const QString&)> say);

    // What the setup walk asks of the application.
    struct Steps {
        // Moves the setup window on one step; nothing without one.
        std::function<void()> next;
        // The tour's panel is on the screen.
        std::function<bool()> tourShows;
        std::function<void()> closeTour;
        // Moves an open talk notch on; nothing without one.
        std::function<void()> goOn;
        std::function<void()> terminate;
        std::function<bool()> alive;
    };
    static QCoro::Task<> run(Steps steps);
};
