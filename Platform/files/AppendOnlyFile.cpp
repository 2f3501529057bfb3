/*
 * Opens the file for this one call with O_APPEND, passes the bytes to writeFully and closes it
 * again.
 */
#include "Platform/files/AppendOnlyFile.h"

#include "Platform/files/FullWrite.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

Outcome<PosixError> appendToFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return PosixError::last();
    }
    const bool written = writeFully(fd, bytes);
    // Read before close, which may set errno itself.
    const PosixError error = PosixError::last();
    ::close(fd);
    if (!written) {
        return error;
    }
    return {};
}

}  // namespace platform
