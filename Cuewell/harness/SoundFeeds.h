#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

// What the harness plays into a listener in place of a microphone: a
// recording at its natural pace and near-silence for a while, each
// returning once all of it was fed, and how a recording's speech goes on
// over time. The application hands them in.
struct SoundFeeds {
    // Takes each buffer as a microphone would deliver it.
    using Feed = std::function<void(const platform::AudioBuffer&)>;

    std::function<QCoro::Task<>(QString file, Feed feed)> speak;
    std::function<QCoro::Task<>(platform::Seconds seconds, Feed feed)> quiet;
    // The share of the recording's voiced time passed at the end of each
    // 20 ms frame, rising to 1; empty when the file does not read.
    std::function<QList<double>(const QString& file)> voiced;
};
