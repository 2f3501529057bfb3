#pragma once

#include "support/EventLoop.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <stdexcept>

namespace testsupport {

// Runs a task to its end on the real event loop and gives its value; for
// values without a default (QCoro::waitFor needs one). Throws when the task
// does not end before the deadline, which fails the running test.
template <typename T>
T await(QCoro::Task<T> task, std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    std::optional<T> out;
    const auto run = [&]() -> QCoro::Task<> { out.emplace(co_await std::move(task)); };
    auto running = run();
    if (!runUntil([&] { return out.has_value(); }, deadline)) {
        throw std::runtime_error("the task did not end in time");
    }
    return std::move(*out);
}

}  // namespace testsupport
