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
    enum class Changes {
        // The default output, and outputs that come or go.
        defaultOutput,
        // Those, and any change of an output (its volume, its mute).
        outputsAndLevels
    };
    static Result<std::unique_ptr<PulseOutputWatch>> start(std::function<void()> changed,
                                                           Changes changes = Changes::defaultOutput);
    // Once it returns, `changed` is not called again.
    ~PulseOutputWatch();
    PulseOutputWatch(const PulseOutputWatch&) = delete;
    PulseOutputWatch& operator=(const PulseOutputWatch&) = delete;

    // What the event thread tells, and of which changes.
    struct Listener {
        std::function<void()> changed;
        Changes changes = Changes::defaultOutput;
    };

    // The watch's own connection, for queries made off its event thread.
    std::shared_ptr<PulseConnection> connection() const { return connection_; }

private:
    PulseOutputWatch() = default;

    std::shared_ptr<PulseConnection> connection_;
    Listener listener_;
};

}  // namespace platform
