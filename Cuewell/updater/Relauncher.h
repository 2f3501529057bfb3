#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Starts the updated program once this one has gone: a small /bin/sh script,
// detached from this process and kept out of the groups of children that
// end with it, waits while this process still exists (0.2 s at a time, at
// most 40 s), waits 0.3 s more and then becomes the bundle's program in a
// session of its own.
class Relauncher {
public:
    static constexpr std::chrono::seconds exitFallback{8};

    // The script; the bundle's path is $0 and the process to wait for $1.
    static QString script();
    // The arguments of /bin/sh: nothing of the path is put into the script.
    static QStringList arguments(const QString& bundle, qint64 pid);
    // Starts the script for the bundle, waiting for the process pid; false
    // when /bin/sh could not be started.
    static bool start(const QString& bundle, qint64 pid);
    // Ends this process (status 0) after exitFallback, from a thread of its
    // own, whatever the event loop is doing then; the log is flushed first.
    static void armExitFallback();
};
