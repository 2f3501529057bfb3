#pragma once

#include <QString>

#include <chrono>
#include <functional>

// Lines stamped with the seconds since a phase began, for the harness's
// timed phases: "%6.1f  " (the seconds right-aligned in six characters with
// one decimal, then two spaces) before the text. The flushing form writes
// each line through at once, so a script reading the pipe sees it as it
// comes; the other form leaves the flushing to the standard output.
class TimingLog {
public:
    enum class Flush {
        everyLine,
        whenFull,
    };
    using Uptime = std::function<std::chrono::nanoseconds()>;

    // The log starts now, on the given clock (the shared one's uptime
    // unless a test hands in its own); its lines go to `write` (standard
    // output unless given).
    explicit TimingLog(Flush flush, Uptime uptime = {}, std::function<void(const QString&)> write = {});

    // Starts counting afresh from now.
    void restart();
    // Writes one stamped line.
    void log(const QString& text) const;
    // "  12.3  text" for 12.34 s.
    static QString stamped(std::chrono::nanoseconds since, const QString& text);

private:
    Uptime uptime_;
    std::function<void(const QString&)> write_;
    std::chrono::nanoseconds start_{};
};
