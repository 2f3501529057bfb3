#pragma once

#include "Platform/audio/OutputLevel.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// The default output's level as the sound server reports it. A worker
// thread of its own watches the server (`PulseOutputWatch`, levels
// included) and looks again on every change it tells of, on `refresh`, and
// after carrying out a change asked for; the GUI thread only reads what the
// last look found.
class PulseOutputLevel final : public OutputLevelWatch {
    Q_OBJECT
public:
    // Takes the first look before it returns (at most `firstLook`).
    explicit PulseOutputLevel(std::chrono::milliseconds firstLook = std::chrono::milliseconds(1000),
                              QObject* parent = nullptr);
    ~PulseOutputLevel() override;

    OutputLevel level() const override;
    void refresh() override;
    void unmute() override;
    void setVolume(double volume) override;

private:
    void run();
    void wake(const std::function<void()>& change);

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    OutputLevel level_;
    int looks_ = 0;
    bool dirty_ = true;
    bool stopping_ = false;
    bool unmute_ = false;
    std::optional<double> volume_;
    std::thread worker_;
};

}  // namespace platform
