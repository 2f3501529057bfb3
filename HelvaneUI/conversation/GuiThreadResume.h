#pragma once

#include <coroutine>

// co_await backOnGuiThread(): goes on at once on the application's thread;
// from any other thread, goes on there with the next turn of its event
// loop. What a coroutine changes after it happens on the GUI thread only.
class GuiThreadResume {
public:
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

inline GuiThreadResume backOnGuiThread() {
    return {};
}
