/*
 * Keeps the executable's folder and its parent open as descriptors, and names them through
 * /proc/self/fd. Such a path still leads to the same folder after a rename, but only within this
 * process and while the descriptor stays open.
 */
#include "Platform/places/LaunchFolder.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

int programFolder = -1;
int aboveFolder = -1;

QString executableFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString through(int descriptor, const QString& fallback) {
    // Before hold(), or when opening failed, the ordinary path is given.
    return descriptor >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(descriptor) : fallback;
}

}  // namespace

void LaunchFolder::hold() {
    if (programFolder >= 0) {
        return;
    }
    const QByteArray folder = QFile::encodeName(executableFolder());
    programFolder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (programFolder >= 0) {
        aboveFolder = ::openat(programFolder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
}

QString LaunchFolder::program() {
    return through(programFolder, executableFolder());
}

QString LaunchFolder::above() {
    return through(aboveFolder, QFileInfo(executableFolder()).absolutePath());
}

}  // namespace platform
