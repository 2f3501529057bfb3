#pragma once

#include <QtGlobal>

#include <mutex>
#include <optional>

// What one command's waiter thread, its time-limit timer and the bridge
// share about it: whether the child has ended and been reaped, whether the
// time limit fired first, and the final exit status.
class CommandWatch {
public:
    // The waiter, once the child is reaped.
    void markExited();

    // The timer: marks the time-out and returns true, unless the child has
    // already exited (then the time limit came too late and nothing is
    // marked).
    bool timeOutUnlessExited();
    bool timedOut() const;

    // The waiter, once the last output is drained: the command is finished.
    void setExitStatus(qint32 status);
    std::optional<qint32> exitStatus() const;

private:
    mutable std::mutex lock_;
    std::optional<qint32> exit_;
    bool timedOut_ = false;
    bool exited_ = false;
};
