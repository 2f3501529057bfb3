#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Runs one of the system's archive tools as a child process and waits for
// it. The child sees a fixed environment (a UTF-8 locale that every Debian
// system has, and the system folders as its path), reads from and writes its
// errors to the null device, and runs in a process group of its own, so
// nothing it starts outlives the time limit or an output limit. Its output
// is read as it comes, never more than the limit, and a watch the caller
// gives is asked between reads whether the tool has done too much (written
// too much to disk, say); either limit ends the tool's whole group at once.
// Blocks the calling thread: call it off the GUI thread.
class SystemTool {
public:
    // Bytes of standard output kept when the caller names no limit.
    static constexpr qint64 outputLimit = 16 * 1024 * 1024;

    struct Limits {
        // The tool is ended once it has written more than this to its
        // standard output; what it wrote up to the limit is kept.
        qint64 output = outputLimit;
        // Asked while the tool runs, about every `every` (less often when
        // the watch itself takes long), and once more after the tool has
        // ended; true ends it and marks the output as cut.
        std::function<bool()> overLimit;
        std::chrono::milliseconds every{20};

        static Limits outputUpTo(qint64 bytes) {
            Limits limits;
            limits.output = bytes;
            return limits;
        }
        static Limits watching(std::function<bool()> overLimit) {
            Limits limits;
            limits.overLimit = std::move(overLimit);
            return limits;
        }
    };

    struct Output {
        // The exit status; -1 when the tool could not be started, crashed,
        // ran past its time limit or was ended at a limit.
        int code = -1;
        // What the tool wrote to standard output, as raw bytes: everything,
        // or the first Limits::output bytes when it was cut.
        QByteArray said;
        bool timedOut = false;
        // The tool went past the output limit or the watch's.
        bool cut = false;
        // The output as text, invalid sequences replaced.
        QString text() const { return QString::fromUtf8(said); }
    };

    static Output run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit);
    static Output run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit,
                      const Limits& limits);
};
