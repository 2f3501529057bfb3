#pragma once

#include "Platform/audio/PulseConnection.h"

#include <functional>
#include <memory>

namespace platform {

// Tells when the sound server's default output may have changed: the user
// chose another output, one was plugged in or went away. It keeps a
// connection of its own, so its notifications never wait behind the streams
// of another. `changed` runs on that connection's event thread; it must be
// quick and must not call into the sound system (hand the work to a thread
// of your own).
class PulseOutputWatch {
public:
    static Result<std::unique_ptr<PulseOutputWatch>> start(std::function<void()> changed);
    // Once it returns, `changed` is not called again.
    ~PulseOutputWatch();
    PulseOutputWatch(const PulseOutputWatch&) = delete;
    PulseOutputWatch& operator=(const PulseOutputWatch&) = delete;

private:
    PulseOutputWatch() = default;

    std::shared_ptr<PulseConnection> connection_;
    std::function<void()> changed_;
};

}  // namespace platform
