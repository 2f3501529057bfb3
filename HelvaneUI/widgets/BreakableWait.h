#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// Waits of a coroutine that its owner can break off. The coroutine parks
// its handle in a `Wake`; whoever comes first, the awaited event or the
// owner giving up, takes the handle and resumes it, exactly once. An owner
// that breaks off every wait in its destructor leaves no coroutine behind
// that could write into it later.
namespace breakablewait {

struct Wake {
    std::coroutine_handle<> handle;

    // Resumes the parked coroutine, if one is still parked.
    void resume() {
        if (auto parked = std::exchange(handle, {})) {
            parked.resume();
        }
    }
};

// co_await parked(wake): suspends until the wake resumes it. Keep the
// awaiter in a named variable: GCC 12 destroys some temporaries of a
// co_await expression twice.
class Parked {
public:
    explicit Parked(Wake& wake) : wake_(&wake) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { wake_->handle = handle; }
    void await_resume() const noexcept {}

private:
    Wake* wake_;
};

// What a host call answered, once it has.
template <typename T>
struct Answer {
    std::optional<T> value;
    std::shared_ptr<Wake> wake = std::make_shared<Wake>();
};

// Awaits the host's call on its own, so that the waiting coroutine can be
// let go before the host answers; the answer then lands in `answer` alone.
// `host` (the services the call came from) is kept until the call ends.
template <typename T, typename Host>
QCoro::Task<> relay(QCoro::Task<T> call, std::shared_ptr<Answer<T>> answer, Host host) {
    T value = co_await std::move(call);
    answer->value.emplace(std::move(value));
    answer->wake->resume();
    (void)host;
}

}  // namespace breakablewait
