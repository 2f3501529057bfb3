/*
 * Reads an audio file through libsndfile in consecutive pieces, with position_ counting the frames
 * handed out so far. A failed open leaves file_ null, which isOpen reports and read answers with
 * nothing.
 */
#include "Platform/audio/SoundFile.h"

#include <QFile>

#include <algorithm>

#include <sndfile.h>

namespace platform {

bool SoundFile::opens(const QString& path) {
    return SoundFile(path).isOpen();
}

SoundFile::SoundFile(const QString& path) {
    SF_INFO info{};
    file_ = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file_ == nullptr) {
        return;
    }
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
}

SoundFile::~SoundFile() {
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

std::optional<AudioBuffer> SoundFile::read(qint64 count) {
    if (file_ == nullptr || count < 0) {
        return std::nullopt;
    }
    // Zero at the end of the file, which gives an empty buffer and not a failure. Of 20000 frames,
    // two reads of 16384 give 16384 and 3616.
    const qint64 wanted = std::min(count, frames_ - position_);
    QList<float> samples(wanted * channels_);
    const sf_count_t got = wanted > 0 ? sf_readf_float(file_, samples.data(), wanted) : 0;
    if (got < 0 || got < wanted || sf_error(file_) != SF_ERR_NO_ERROR) {
        return std::nullopt;
    }
    position_ += got;
    return AudioBuffer(sampleRate_, channels_, std::move(samples));
}

}  // namespace platform
