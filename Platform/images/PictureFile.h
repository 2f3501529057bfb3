#pragma once

#include "Platform/files/DurableReplace.h"
#include "Platform/result/Result.h"

class QImage;
class QString;

namespace platform {

// Writes the picture into the file in one of Qt's image formats ("PNG",
// "JPEG"; the quality as QImage::save takes it), whole in place of the file
// there or not at all (see replaceDurably). Qt's own save to a file does not
// look at its last write: on a full disk it reports a small picture written
// and leaves the file empty, and a large one that fails leaves it cut. On
// failure why, in a few words.
Outcome<> writePicture(const QImage& picture, const QString& path, const char* format, Readers readers,
                       int quality = -1);

}  // namespace platform
