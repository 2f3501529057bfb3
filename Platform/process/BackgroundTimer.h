#pragma once

#include <chrono>
#include <functional>

namespace platform {

// Runs short work after a delay on one shared background thread, for code
// off the GUI thread that must act later without a thread of its own (a
// forced end after a grace period). The work must not block.
class BackgroundTimer {
public:
    static void after(std::chrono::milliseconds delay, std::function<void()> work);
};

}  // namespace platform
