/*
 * Classifies a file by its opening bytes, falling back on its name only when those can't be read.
 * of() opens and closes the descriptor, contentOf() checks and reads through it, and in() searches
 * the bytes.
 */
#include "Platform/pdf/PdfSignature.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

PdfSignature::Content contentOf(int descriptor) {
    using Content = PdfSignature::Content;
    struct stat status {};
    // Checked on the open descriptor rather than the path, so the file examined is the very one
    // read below.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return Content::unread;
    }
    QFile file;
    // The descriptor stays the caller's to close; QFile must not close it too.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return Content::unread;
    }
    const QByteArray opening = file.read(PdfSignature::searched);
    if (file.error() != QFileDevice::NoError) {
        return Content::unread;
    }
    if (opening.isEmpty()) {
        return Content::empty;
    }
    return PdfSignature::in(opening) ? Content::pdf : Content::other;
}

}  // namespace

bool PdfSignature::in(QByteArrayView opening) {
    // The whole five-byte header must fit: starting at offset 1019 it is found, at 1020 it is not.
    return opening.first(std::min(opening.size(), searched)).indexOf(QByteArrayView("%PDF-")) >= 0;
}

PdfSignature::Content PdfSignature::of(const QString& path) {
    // Opened without waiting, so a named pipe in the place of a document
    // never holds the caller; only a regular file is read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return Content::unread;
    }
    const Content content = contentOf(descriptor);
    ::close(descriptor);
    return content;
}

bool PdfSignature::isPdf(const QString& path) {
    const Content content = of(path);
    return content == Content::pdf || (content == Content::unread && namedPdf(path));
}

bool PdfSignature::namedPdf(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

}  // namespace platform
