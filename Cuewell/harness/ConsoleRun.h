#pragma once

#include "Cuewell/harness/ModeTables.h"

#include <QProcessEnvironment>

#include <functional>

// Runs a console mode of the harness: without any window or display, under
// a core application object, after the row's preparations; the mode's work
// runs on the main thread while the event loop keeps the process alive,
// and the mode ends the process itself.
class ConsoleRun {
public:
    // `fillHooks` fills the prompter's host hooks, for the rows that ask for
    // it. Returns only when the event loop was made to quit (a termination
    // signal), with its status.
    static int run(const ModeTables::ConsoleChoice& choice, int argc, char* argv[],
                   const QProcessEnvironment& environment, const std::function<void()>& fillHooks);
};
