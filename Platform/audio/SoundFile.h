#pragma once

#include <QString>

namespace platform {

// Audio files as libsndfile reads them (WAV, AIFF, FLAC, Ogg and others).
class SoundFile {
public:
    // Whether the file at path opens for reading as audio.
    static bool opens(const QString& path);
};

}  // namespace platform
