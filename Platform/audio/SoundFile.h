#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QString>

#include <optional>

struct sf_private_tag;

namespace platform {

// An audio file as libsndfile reads it (WAV, AIFF, FLAC, Ogg and others),
// open for reading from its start, its samples given as 32-bit float at the
// file's own rate and channel count.
class SoundFile {
public:
    // Whether the file at path opens for reading as audio.
    static bool opens(const QString& path);

    explicit SoundFile(const QString& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    double sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // The file's length in frames.
    qint64 frames() const { return frames_; }
    // Whether every frame has been read.
    bool atEnd() const { return position_ >= frames_; }

    // The next `count` frames, fewer at the end of the file; none when the
    // file is not open or the read fails.
    std::optional<AudioBuffer> read(qint64 count);

private:
    sf_private_tag* file_ = nullptr;
    double sampleRate_ = 0;
    int channels_ = 0;
    qint64 frames_ = 0;
    qint64 position_ = 0;
};

}  // namespace platform
