/*
 * Both forms of replaceDurably end in replaceWithMode, which writes and flushes a temporary file,
 * renames it over the target and flushes the folder. The form that takes only a path first follows
 * a link to its file and picks a fresh temporary name beside it.
 */
#include "Platform/files/DurableReplace.h"

#include "Platform/files/FullWrite.h"
#include "Platform/files/SavingNames.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

int fsyncRetrying(int fd) {
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

Outcome<PosixError> replaceWithMode(const QString& target, const QString& temporary, const QByteArray& bytes,
                                    mode_t mode) {
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // With O_EXCL a file already under the temporary name fails the open with EEXIST, and the
    // return below leaves that file alone.
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return PosixError::last();
    }
    // The flush comes before the rename, so the new name cannot reach storage ahead of the
    // contents it stands for.
    bool saved = writeFully(fd, bytes) && fsyncRetrying(fd) == 0;
    PosixError error = PosixError::last();
    // A failed close counts as a failed save, but it does not replace the error of an earlier
    // write or flush.
    if (::close(fd) != 0 && saved) {
        saved = false;
        error = PosixError::last();
    }
    if (saved && ::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
        saved = false;
        error = PosixError::last();
    }
    if (!saved) {
        ::unlink(temporaryName.constData());
        return error;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return PosixError::last();
    }
    const bool folderSynced = fsyncRetrying(folderFd) == 0;
    error = PosixError::last();
    ::close(folderFd);
    if (!folderSynced) {
        return error;
    }
    return {};
}

}  // namespace

Outcome<PosixError> replaceDurably(const QString& target, const QString& temporary, const QByteArray& bytes) {
    return replaceWithMode(target, temporary, bytes, 0600);
}

QString replacedFile(const QString& path) {
    const QFileInfo file(path);
    return file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
}

Outcome<PosixError> replaceDurably(const QString& path, const QByteArray& bytes, Readers readers) {
    const QString target = replacedFile(path);
    // The temporary name lies in the target's own folder, since rename cannot cross filesystems.
    return replaceWithMode(target, savingNameBeside(target), bytes, readers == Readers::owner ? 0600 : 0666);
}

}  // namespace platform
