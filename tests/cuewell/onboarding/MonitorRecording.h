#pragma once

#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseRecordStream.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>

#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What the monitor of a null sink carries, each sample with the moment its
// piece arrived: the server mixes a piece at once, so that is when its
// samples reached the output, or a little later.
class MonitorRecording {
public:
    static constexpr int rate = 22050;

    MonitorRecording() = default;
    // The recording ends before what it fills goes.
    ~MonitorRecording() { stop(); }
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool start(const QString& monitor) {
        auto connection = platform::PulseConnection::open(QStringLiteral("narration test recorder"));
        if (!connection) {
            return false;
        }
        connection_ = std::move(connection).value();
        platform::PulseRecordStream::Format format;
        format.sampleRate = rate;
        format.fragment = std::chrono::milliseconds(10);
        auto stream = platform::PulseRecordStream::open(connection_, monitor, QStringLiteral("narration test"), format,
                                                        [this](const platform::AudioBuffer& piece) {
                                                            const qint64 now = clock_.nsecsElapsed();
                                                            const std::lock_guard<std::mutex> hold(mutex_);
                                                            const auto& samples = piece.samples();
                                                            for (qsizetype i = 0; i < samples.size(); ++i) {
                                                                samples_.push_back(samples[i]);
                                                                times_.push_back(now);
                                                            }
                                                        });
        if (!stream) {
            return false;
        }
        stream_ = std::move(stream).value();
        clock_.start();
        // A null sink renders in large blocks until a short-latency stream
        // plays into it: the recording is steady once half a second came.
        return testsupport::runUntil([this] { return size() >= MonitorRecording::rate / 2; }, testsupport::realWork);
    }
    qint64 now() const { return clock_.nsecsElapsed(); }
    size_t size() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return samples_.size();
    }
    // The first sample from `from` on louder than `threshold`.
    std::optional<size_t> firstLoud(size_t from, float threshold) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        for (size_t i = from; i < samples_.size(); ++i) {
            if (std::abs(samples_[i]) > threshold) {
                return i;
            }
        }
        return std::nullopt;
    }
    qint64 timeOf(size_t sample) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return times_.at(sample);
    }
    std::vector<float> samples() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return samples_;
    }
    void stop() { stream_.reset(); }

private:
    QElapsedTimer clock_;
    std::shared_ptr<platform::PulseConnection> connection_;
    std::unique_ptr<platform::PulseRecordStream> stream_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::vector<qint64> times_;
};
