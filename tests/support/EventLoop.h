#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// The deadline for waits on real work (decoding speech, playing and
// recording sound): it is met well within even on a busy machine, and a
// wait ends as soon as the awaited event happens.
constexpr std::chrono::seconds realWork{60};

// Runs the event loop until the condition holds or the deadline passes; for
// work that really happens elsewhere (a child process, a socket peer).
// Returns whether the condition came true.
bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = std::chrono::seconds(20));

// Delivers everything already posted, including deferred deletes.
void drainEvents();

}  // namespace testsupport
