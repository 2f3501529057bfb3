#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace testsupport {

// Watches the GUI thread's event loop while code under test waits on real
// work (the keyring, the sound server, a socket peer): a timer that must keep
// ticking. Code that blocks the thread instead of returning to the loop shows
// as a loop that never turned, or as a long stall between two ticks.
//
// A pause counts what the code can help: the time the thread was ready to run
// but waited for a processor (the scheduler's own account of it) is left out,
// so a busy machine does not look like a blocked loop, while work done on the
// thread and waits on a peer count in full.
//
//     testsupport::LoopWatch watch;
//     ... start the work and wait for it with runUntil() ...
//     EXPECT_TRUE(watch.keptTurning());
class LoopWatch {
public:
    // The longest pause between two turns a waiting test accepts: far above
    // any short stretch of work under the sanitizers, far below a blocking
    // call that waits on a peer.
    static constexpr std::chrono::milliseconds longestPauseAllowed{500};

    LoopWatch();
    LoopWatch(const LoopWatch&) = delete;
    LoopWatch& operator=(const LoopWatch&) = delete;

    // How often the loop turned since the watch began.
    int turns() const { return turns_; }
    // The longest time between two turns (or from the start to the first),
    // less the time spent waiting for a processor in it.
    std::chrono::milliseconds longestPause() const;
    // The loop turned at least once and never paused for longestPauseAllowed.
    bool keptTurning() const;

private:
    void tick();
    // The pause since the last turn, less this thread's wait for a processor.
    qint64 pauseSinceTurn() const;

    QTimer timer_;
    QElapsedTimer sinceTurn_;
    std::chrono::nanoseconds waitedAtTurn_;
    qint64 longest_ = 0;
    int turns_ = 0;
};

}  // namespace testsupport
