/*
 * Lists a folder through its handle, turning each directory item into a FolderEntry just before
 * the visitor gets it. Names are looked up relative to the open descriptor, so a folder moved
 * during the visit is still read correctly.
 */
#include "Platform/files/FolderEntries.h"

#include <QFile>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FolderEntry folderEntryAt(int folder, const char* name) {
    FolderEntry entry;
    entry.name = QFile::decodeName(name);
    struct stat status {};
    // On failure the entry goes out with its name only; the unset time is how a caller tells it
    // from a regular file that was read.
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return entry;
    }
    if (S_ISLNK(status.st_mode)) {
        entry.type = FolderEntry::Type::symbolicLink;
    } else if (S_ISDIR(status.st_mode)) {
        entry.type = FolderEntry::Type::directory;
    }
    // Fractions of a millisecond are dropped: 5 s and 250999999 ns give 5250.
    const qint64 milliseconds =
        static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + static_cast<qint64>(status.st_mtim.tv_nsec) / 1000000;
    entry.modified = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    entry.size = static_cast<qint64>(status.st_size);
    return entry;
}

}  // namespace

QDateTime earliestTime() {
    static const QDateTime earliest(QDate(-9999, 1, 1), QTime(0, 0), Qt::UTC);
    return earliest;
}

// Opening "." anew gives each visit its own read position, which a dup of the handle's descriptor
// would share.
bool visitFolderEntries(const DirectoryHandle& folder, const std::function<bool(const FolderEntry&)>& visit) {
    // fdopendir takes the descriptor it is given; the handle keeps its own.
    const int listed = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) {
        return false;
    }
    DIR* stream = ::fdopendir(listed);
    // Once fdopendir succeeds the stream owns the descriptor and closedir closes it; here it is
    // still ours to close.
    if (stream == nullptr) {
        ::close(listed);
        return false;
    }
    while (const dirent* item = ::readdir(stream)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) {
            continue;
        }
        if (!visit(folderEntryAt(listed, item->d_name))) {
            break;
        }
    }
    ::closedir(stream);
    return true;
}

}  // namespace platform
