#pragma once

#include <chrono>
#include <functional>

// How a walk waits for the program: it looks at what the program shows (its
// accessible objects read over the bus, a picture of the screen) again and
// again until it finds what it waits for.
namespace walk {

// The least time between two looks at the program: a look reads the
// program's accessible objects over the bus (the program answers each
// question on its GUI thread) and often the screen, so looking back to back
// while a page comes keeps the test, the bus and the program busy for
// nothing a user would see sooner.
constexpr std::chrono::milliseconds betweenLooks{100};

// Runs the event loop until a look at the program finds what it waits for,
// looking at most once every `betweenLooks`; whether it found it within the
// deadline.
bool lookUntil(const std::function<bool()>& look, std::chrono::milliseconds deadline);

}  // namespace walk
