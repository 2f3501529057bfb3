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

}  // namespace

Outcome<PosixError> replaceDurably(const QString& target, const QString& temporary, const QByteArray& bytes) {
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return PosixError::last();
    }
    bool saved = writeFully(fd, bytes) && fsyncRetrying(fd) == 0;
    PosixError error = PosixError::last();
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

QString replacedFile(const QString& path) {
    const QFileInfo file(path);
    return file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
}

Outcome<PosixError> replaceDurably(const QString& path, const QByteArray& bytes) {
    const QString target = replacedFile(path);
    return replaceDurably(target, savingNameBeside(target), bytes);
}

}  // namespace platform
