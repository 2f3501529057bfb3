#pragma once

#include "Platform/audio/OutputLevel.h"
#include "Platform/audio/SoundClips.h"

#include <QFileInfo>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

// Clips that play nothing: each keeps what it was asked, with the time of
// the fake clock at which it was asked.
class FakeSoundClips : public platform::SoundClips {
public:
    struct Gain {
        double gain = 0;
        std::chrono::milliseconds ramp{0};
        bool operator==(const Gain&) const = default;
    };
    struct Record {
        QString path;
        double openedAt = 0;
        bool playing = false;
        bool played = false;
        bool stopped = false;
        int plays = 0;
        int pauses = 0;
        std::vector<Gain> gains;
    };

    class Clip : public platform::SoundClip {
    public:
        explicit Clip(std::shared_ptr<Record> record) : record_(std::move(record)) {}
        void play() override {
            record_->playing = true;
            record_->played = true;
            ++record_->plays;
        }
        void pause() override {
            record_->playing = false;
            ++record_->pauses;
        }
        bool playing() const override { return record_->playing && !record_->stopped; }
        void setGain(double gain, std::chrono::milliseconds ramp) override { record_->gains.push_back({gain, ramp}); }
        void stop() override {
            record_->stopped = true;
            record_->playing = false;
        }

    private:
        std::shared_ptr<Record> record_;
    };

    platform::Result<std::unique_ptr<platform::SoundClip>> open(const QString& path, double gain) override {
        if (!QFileInfo::exists(path)) {
            return platform::fail(QStringLiteral("no such clip"));
        }
        auto record = std::make_shared<Record>();
        record->path = path;
        record->gains.push_back({gain, std::chrono::milliseconds(0)});
        const std::lock_guard<std::mutex> hold(mutex_);
        records_.push_back(record);
        return std::unique_ptr<platform::SoundClip>(std::make_unique<Clip>(record));
    }

    // Every clip opened so far, in order.
    std::vector<std::shared_ptr<Record>> records() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return records_;
    }
    std::shared_ptr<Record> last() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return records_.empty() ? nullptr : records_.back();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Record>> records_;
};

// A default output whose level the test sets; asked changes are carried
// out at once, as a sound server would a moment later.
class FakeOutputLevel : public platform::OutputLevelWatch {
public:
    explicit FakeOutputLevel(platform::OutputLevel level = {true, true, false, 1.0}) : level_(level) {}

    platform::OutputLevel level() const override { return level_; }
    void refresh() override { ++refreshes; }
    void unmute() override {
        ++unmutes;
        if (level_.output) {
            set({level_.server, level_.output, false, level_.volume});
        }
    }
    void setVolume(double volume) override {
        volumes.push_back(volume);
        if (level_.output) {
            set({level_.server, level_.output, level_.muted, volume});
        }
    }
    void set(platform::OutputLevel level) {
        const bool differs = !(level == level_);
        level_ = level;
        if (differs) {
            emit changed();
        }
    }

    int refreshes = 0;
    int unmutes = 0;
    std::vector<double> volumes;

private:
    platform::OutputLevel level_;
};
