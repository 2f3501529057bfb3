#include "Platform/audio/SoundFile.h"

#include <QFile>

#include <sndfile.h>

namespace platform {

bool SoundFile::opens(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr) {
        return false;
    }
    sf_close(file);
    return true;
}

}  // namespace platform
