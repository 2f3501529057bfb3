#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The test modes of the built-in harness that the environment can ask for:
// console modes, which take over the process before any application
// exists, and in-app modes, which take over the launch once the
// application's objects exist.
class ConsoleModes {
public:
    // The first console mode whose variable is set and whose condition
    // holds, in the order they are checked; none when the application
    // should start.
    static std::optional<QString> console(const QProcessEnvironment& environment);
    // The first in-app mode whose variable is set, in the order they are
    // checked.
    static std::optional<QString> inApp(const QProcessEnvironment& environment);
    // Every in-app mode, in the order they are checked.
    static const QStringList& inAppModes();
};
