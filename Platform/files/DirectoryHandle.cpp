/*
 * Owns one folder descriptor: open obtains it, a move passes it on and leaves -1 behind, and the
 * destructor closes whatever is not -1. currentPath asks the kernel through that descriptor, so it
 * follows a rename made after open.
 */
#include "Platform/files/DirectoryHandle.h"

#include <QFile>

#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

Result<DirectoryHandle, PosixError> DirectoryHandle::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return PosixError::last();
    }
    return DirectoryHandle(fd);
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept {
    // Without this check a move onto itself would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DirectoryHandle::~DirectoryHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<QString> DirectoryHandle::currentPath() const {
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd_);
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
    // A full buffer may hold a cut path; no folder path is that long.
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer)) {
        return std::nullopt;
    }
    // readlink writes no terminating null, so the length bounds the bytes.
    return QFile::decodeName(QByteArray(buffer, length));
}

}  // namespace platform
