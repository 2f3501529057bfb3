#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Why an update must wait, from what the program is doing now.
class UpdateHold {
public:
    struct State {
        bool callRunning = false;
        bool prompterShown = false;
        // The introduction, the tour or the talk notch shows.
        bool notchShow = false;
        // The titles of the open windows that hold an update back.
        QStringList windows;
    };

    // The first reason that holds, or none: a call, the shown prompter, a
    // notch show, then an open window (its title followed by " is open").
    // The updater compares the first text exactly: a user's "update now"
    // waits only for a call.
    static std::optional<QString> reason(const State& state);
};
