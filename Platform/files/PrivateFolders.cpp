/*
 * Makes the path absolute and clean, calls mkdir on each prefix from the top down, then checks
 * that the result is a folder.
 */
#include "Platform/files/PrivateFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

Outcome<PosixError> createPrivateFolders(const QString& path) {
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // Starts after the leading slash: "/a/b" gives "/a", then "/a/b".
    qsizetype next = 1;
    while (next <= clean.size()) {
        qsizetype end = clean.indexOf(u'/', next);
        if (end < 0) {
            end = clean.size();
        }
        const QByteArray folder = QFile::encodeName(clean.left(end));
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
            return PosixError::last();
        }
        next = end + 1;
    }
    struct stat found {};
    // EEXIST is also what mkdir reports for a plain file; stat follows links, so a link to a
    // folder passes.
    if (::stat(QFile::encodeName(clean).constData(), &found) != 0) {
        return PosixError::last();
    }
    if (!S_ISDIR(found.st_mode)) {
        return PosixError::of(ENOTDIR);
    }
    return {};
}

}  // namespace platform
