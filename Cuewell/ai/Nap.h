#pragma once

#include "Cuewell/ai/Completion.h"
#include "Platform/clock/Clock.h"

#include <chrono>

// A pause on the shared clock for a QCoro task: keep the result in a named
// local and co_await its wait(). The pause always ends, also when the
// awaiting object has gone meanwhile, so the task can notice and return.
inline Completion<bool> nap(std::chrono::milliseconds length) {
    const Completion<bool> done;
    platform::Clock::shared().after(length, nullptr, [done] { done.complete(true); });
    return done;
}
