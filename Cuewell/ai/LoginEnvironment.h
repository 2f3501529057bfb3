#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The search path of the user's login shell, learned once per run. The shell
// runs without blocking anyone: the application starts the learning early,
// and a command-line agent awaits `ready()` before it builds its child's
// environment or looks for its tool, so the first agent start of a run may
// wait for the shell (at most about five seconds).
class LoginEnvironment {
public:
    // Begins learning, once per run; later calls do nothing. GUI thread.
    static void start();
    // Resolves with the learned path, starting the learning if needed.
    // GUI thread.
    static QCoro::Task<QString> ready();
    // Whether the path has been learned.
    static bool learned();
    // A colon-separated list of folders, never empty: the learned path, or,
    // until it is known, the program's own search path (a first read on the
    // GUI thread starts the learning). Any thread.
    static QString path();
};
