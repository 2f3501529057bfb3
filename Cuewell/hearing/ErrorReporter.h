#pragma once

#include "Cuewell/hearing/Hearing.h"

#include <mutex>

// The error callback of an engine: written by the owner on the main thread,
// read wherever a failure arises, so it is guarded by a lock of its own. The
// callback runs outside the lock.
class ErrorReporter {
public:
    void set(Hearing::ErrorHandler handler) {
        std::lock_guard guard(mutex_);
        handler_ = std::move(handler);
    }

    void report(const HearingError& error) const {
        Hearing::ErrorHandler handler;
        {
            std::lock_guard guard(mutex_);
            handler = handler_;
        }
        if (handler) {
            handler(error);
        }
    }

private:
    mutable std::mutex mutex_;
    Hearing::ErrorHandler handler_;
};
