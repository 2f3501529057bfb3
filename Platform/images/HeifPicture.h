#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The primary picture of a HEIF/HEIC file through libheif, upright (its
// rotation and mirroring applied); a null image when it cannot be decoded.
QImage heifPicture(const QString& path);

}  // namespace platform
