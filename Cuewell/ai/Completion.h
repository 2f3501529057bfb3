#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// A value that arrives once, awaited by at most one coroutine. The first
// complete() wins and resumes the waiting coroutine at once; later ones are
// ignored. Copies share one completion. A coroutine that awaits must keep a
// copy in a named local while it waits.
template <typename T>
class Completion {
    struct State;

public:
    Completion() : state_(std::make_shared<State>()) {}

    bool done() const { return state_->value.has_value(); }

    void complete(T value) const {
        if (state_->value) {
            return;
        }
        state_->value = std::move(value);
        if (const auto handle = std::exchange(state_->handle, {})) {
            handle.resume();
        }
    }

    struct Awaiter {
        State* state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { state->handle = handle; }
        T await_resume() const { return *state->value; }
    };
    Awaiter wait() const { return Awaiter{state_.get()}; }

private:
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> handle;
    };
    std::shared_ptr<State> state_;
};
