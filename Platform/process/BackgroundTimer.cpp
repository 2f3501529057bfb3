/*
 * Keeps delayed work in a map sorted by due time and runs it on one thread, started by the first
 * call. Adding work wakes the thread, which looks again for the earliest entry. Work still waiting
 * when the timer is destroyed is dropped.
 */
#include "Platform/process/BackgroundTimer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace {

class TimerThread {
public:
    TimerThread() : thread_([this] { run(); }) {}
    ~TimerThread() {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    void add(std::chrono::steady_clock::time_point due, std::function<void()> work) {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            pending_.emplace(due, std::move(work));
        }
        changed_.notify_all();
    }

private:
    void run() {
        std::unique_lock<std::mutex> hold(lock_);
        while (!stopping_) {
            if (pending_.empty()) {
                changed_.wait(hold);
                continue;
            }
            const auto next = pending_.begin();
            if (std::chrono::steady_clock::now() < next->first) {
                changed_.wait_until(hold, next->first);
                continue;
            }
            std::function<void()> work = std::move(next->second);
            pending_.erase(next);
            // The entry is out of the map and the lock released before the work runs, so the work
            // may itself call after() without a deadlock.
            hold.unlock();
            work();
            hold.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> pending_;
    bool stopping_ = false;
    // Declared last so that the lock, the map and the flag exist before run() starts using them.
    std::thread thread_;
};

}  // namespace

void BackgroundTimer::after(std::chrono::milliseconds delay, std::function<void()> work) {
    static TimerThread timer;
    timer.add(std::chrono::steady_clock::now() + delay, std::move(work));
}

}  // namespace platform
