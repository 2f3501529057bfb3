#pragma once

#include "Platform/result/Result.h"

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The private home of a harness run. A test mode writes settings, works,
// the talk and stored values; none of that may reach the user's own. So
// before any setting is read, the run gets a fresh folder (0700, a random
// name) in which the product keeps its data, config, state and cache, seeded
// with a copy of the user's settings file (read once, never written), and
// the keychain becomes read-only for the process (but in bare mode, whose
// keys live in memory). Child processes keep the environment they were
// given, so the user's agents still find their own sign-in.
//
// A run that draws pictures for publishing keeps nothing of the user's: its
// home starts empty, the process's XDG config, data, state and cache homes
// (which its children and the toolkit follow too) point into it, and its
// keys live in memory for the run.
class HarnessHome {
public:
    enum class Start {
        fromUsersSettings,
        empty
    };

    // Makes the home and moves the product's folders into it.
    static platform::Result<QString> enter(const QProcessEnvironment& environment,
                                           Start start = Start::fromUsersSettings);
    // The home of this run; none before enter() or after leave().
    static std::optional<QString> path();
    // Removes the home and everything in it; calling it again does nothing.
    static void leave();
};
