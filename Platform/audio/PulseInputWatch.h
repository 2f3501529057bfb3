#pragma once

#include "Platform/audio/PulseConnection.h"
#include "Platform/result/Result.h"

#include <functional>
#include <memory>

namespace platform {

// Tells when the sound server's default input may have changed: the user
// chose another microphone, one was plugged in or went away, or the server
// itself changed. It keeps a connection of its own. `changed` runs on that
// connection's event thread; it must be quick and must not call into the
// sound system.
class PulseInputWatch {
public:
    static Result<std::unique_ptr<PulseInputWatch>> start(std::function<void()> changed);
    // Once it returns, `changed` is not called again.
    ~PulseInputWatch();
    PulseInputWatch(const PulseInputWatch&) = delete;
    PulseInputWatch& operator=(const PulseInputWatch&) = delete;

private:
    PulseInputWatch() = default;

    std::shared_ptr<PulseConnection> connection_;
    std::function<void()> changed_;
};

}  // namespace platform
