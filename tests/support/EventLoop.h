#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Runs the event loop until the condition holds or the deadline passes; for
// work that really happens elsewhere (a child process, a socket peer).
// Returns whether the condition came true.
bool runUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds deadline = std::chrono::seconds(20));

// Delivers everything already posted, including deferred deletes.
void drainEvents();

}  // namespace testsupport
