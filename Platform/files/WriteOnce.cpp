/*
 * Runs open, write, close, link and unlink in that order, and tries the link only after both the
 * write and the close have succeeded.
 */
#include "Platform/files/WriteOnce.h"

#include "Platform/files/FullWrite.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

WriteOnceResult writeOnce(const QString& target, const QString& temporary, const QByteArray& bytes) {
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the open fail when the temporary name is taken, so a file already there is
    // neither written to nor unlinked.
    if (fd < 0) {
        return WriteOnceResult::failed;
    }
    const bool complete = writeFully(fd, bytes);
    const bool closed = ::close(fd) == 0;
    WriteOnceResult result = WriteOnceResult::failed;
    if (complete && closed) {
        if (::link(temporaryName.constData(), QFile::encodeName(target).constData()) == 0) {
            result = WriteOnceResult::written;
        } else if (errno == EEXIST) {
            result = WriteOnceResult::alreadyThere;
        }
    }
    ::unlink(temporaryName.constData());
    return result;
}

}  // namespace platform
