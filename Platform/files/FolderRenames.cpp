/*
 * Each step is one system call whose failure is returned as a PosixError. The two renames work on
 * paths directly, while the two syncs go through onFolder, which opens a descriptor, runs the call
 * on it and closes it.
 */
#include "Platform/files/FolderRenames.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Runs `work` on a read-only descriptor of the folder.
template <typename Work>
Outcome<PosixError> onFolder(const QString& folder, Work work) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return PosixError::last();
    }
    int result = 0;
    // The work reports failure by a nonzero result with errno set, and must bear being run again
    // after an interruption.
    do {
        result = work(fd);
    } while (result != 0 && errno == EINTR);
    // Kept before close can change errno; it means something only when result is not 0.
    const PosixError error = PosixError::last();
    ::close(fd);
    if (result != 0) {
        return error;
    }
    return {};
}

}  // namespace

Outcome<PosixError> FolderRenames::move(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        return PosixError::last();
    }
    return {};
}

Outcome<PosixError> FolderRenames::exchange(const QString& first, const QString& second) {
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD, QFile::encodeName(second).constData(),
                    RENAME_EXCHANGE) != 0) {
        return PosixError::last();
    }
    return {};
}

// syncfs accepts a descriptor of any file on the filesystem, but onFolder opens with O_DIRECTORY,
// so the path must name a folder.
Outcome<PosixError> FolderRenames::syncFilesystem(const QString& path) {
    return onFolder(path, [](int fd) { return ::syncfs(fd); });
}

Outcome<PosixError> FolderRenames::syncFolder(const QString& folder) {
    return onFolder(folder, [](int fd) { return ::fsync(fd); });
}

FolderRenames& FolderRenames::system() {
    static FolderRenames renames;
    return renames;
}

}  // namespace platform
