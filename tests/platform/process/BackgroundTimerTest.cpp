/*
 * Queues four pieces of work with delays out of order and checks, once all have run, their order
 * and that none ran early.
 */
#include "Platform/process/BackgroundTimer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(BackgroundTimer, RunsEachWorkAfterItsDelayInTheOrderTheyFallDue) {
    std::mutex lock;
    std::condition_variable done;
    std::vector<int> order;
    std::vector<std::chrono::steady_clock::duration> late;
    // Taken before the first after() call, so a work that keeps its delay cannot show a negative
    // lateness.
    const auto start = std::chrono::steady_clock::now();
    const auto record = [&](int delay) {
        return [&, delay] {
            const std::lock_guard<std::mutex> hold(lock);
            order.push_back(delay);
            late.push_back(std::chrono::steady_clock::now() - start - std::chrono::milliseconds(delay));
            done.notify_all();
        };
    };
    for (const int delay : {120, 40, 80, 40}) {
        platform::BackgroundTimer::after(std::chrono::milliseconds(delay), record(delay));
    }
    std::unique_lock<std::mutex> hold(lock);
    // The wait gives up the lock while it sleeps, which lets the works record themselves.
    ASSERT_TRUE(done.wait_for(hold, 20s, [&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{40, 40, 80, 120}));
    for (const auto lateness : late) {
        EXPECT_GE(lateness, 0ms) << "no work runs before its time";
    }
}

}  // namespace
