#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs one of the system's archive tools as a child process and waits for
// it. The child sees a fixed environment (a UTF-8 locale that every Debian
// system has, and the system folders as its path), reads from and writes its
// errors to the null device, and runs in a process group of its own, so
// nothing it starts outlives the time limit. Blocks the calling thread: call
// it off the GUI thread.
class SystemTool {
public:
    struct Output {
        // The exit status; -1 when the tool could not be started, crashed
        // or ran past its time limit.
        int code = -1;
        // Everything the tool wrote to standard output, as raw bytes.
        QByteArray said;
        bool timedOut = false;
        // The output as text, invalid sequences replaced.
        QString text() const { return QString::fromUtf8(said); }
    };

    static Output run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit);
};
