/*
 * Encodes the whole picture in memory and only then passes the bytes to replaceDurably, so an
 * encoding failure returns before anything is done to the file at the path.
 */
#include "Platform/images/PictureFile.h"

#include <QBuffer>
#include <QImage>

namespace platform {

Outcome<> writePicture(const QImage& picture, const QString& path, const char* format, Readers readers, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format, quality)) {
        return fail(QStringLiteral("the picture could not be encoded as %1").arg(QString::fromLatin1(format)));
    }
    if (const Outcome<PosixError> written = replaceDurably(path, bytes, readers); !written) {
        return fail(written.error().description());
    }
    return {};
}

}  // namespace platform
