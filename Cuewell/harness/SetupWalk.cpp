/*
 * Drives the first-run windows through callbacks on timed waits. After each sleep `alive` is asked
 * before any other callback, since the application may have gone meanwhile.
 */
#include "Cuewell/harness/SetupWalk.h"

#include "Platform/clock/Clock.h"

using namespace std::chrono_literals;

QCoro::Task<> SetupWalk::printTalkNotch(std::function<QString()> state, std::function<bool()> alive,
                                        std::function<void(const QString&)> say) {
    while (alive()) {
        say(state());
        co_await platform::Clock::shared().sleep(250ms);
    }
}

QCoro::Task<> SetupWalk::run(Steps steps) {
    platform::Clock& clock = platform::Clock::shared();
    for (int step = 0; step < setupSteps; ++step) {
        co_await clock.sleep(1400ms);
        if (!steps.alive()) {
            co_return;
        }
        steps.next();
    }
    // There is no time limit: this waits until the tour shows or `alive` answers false.
    do {
        co_await clock.sleep(100ms);
        if (!steps.alive()) {
            co_return;
        }
    } while (!steps.tourShows());
    co_await clock.sleep(4000ms);
    if (!steps.alive()) {
        co_return;
    }
    // Asked again because the tour may have been closed during the 4 s.
    if (steps.tourShows()) {
        steps.closeTour();
    }
    for (const platform::Milliseconds wait : {3500ms, 4000ms}) {
        co_await clock.sleep(wait);
        if (!steps.alive()) {
            co_return;
        }
        steps.goOn();
    }
    co_await clock.sleep(2500ms);
    if (steps.alive()) {
        steps.terminate();
    }
}
