/*
 * Visits the items of a tree with a list of waiting folders in place of recursion, and builds the
 * size count and the link removal on that one walk. Each folder is opened, read to its end and
 * closed before the next is taken, the last one queued first. Folders that cannot be opened and
 * items that vanish are passed over without a report, so a total may be partial.
 */
#include "Cuewell/works/FolderWalk.h"

#include <QByteArray>
#include <QFile>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

void FolderWalk::each(const QString& folder, const Visit& visit) {
    // Folders still to look into, by path: a wide tree never holds more
    // than one descriptor open.
    std::vector<QByteArray> waiting{QFile::encodeName(folder)};
    while (!waiting.empty()) {
        // Moved out before the pop destroys the element.
        const QByteArray path = std::move(waiting.back());
        waiting.pop_back();
        // A folder replaced by a link or a file after it was queued fails to open here.
        const int at = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (at < 0) {
            continue;
        }
        // On success the stream owns the descriptor and closedir closes it; after a failure it
        // must be closed by hand.
        DIR* directory = ::fdopendir(at);
        if (directory == nullptr) {
            ::close(at);
            continue;
        }
        while (const dirent* item = ::readdir(directory)) {
            const QByteArray name(item->d_name);
            if (name == "." || name == "..") {
                continue;
            }
            struct stat status {};
            if (::fstatat(at, item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                continue;
            }
            // The descriptor and the name are valid during this call alone, so a visitor must not
            // keep them.
            visit(at, item->d_name, status);
            if (S_ISDIR(status.st_mode)) {
                waiting.push_back(path + '/' + name);
            }
        }
        ::closedir(directory);
    }
}

qint64 FolderWalk::bytesBelow(const QString& folder) {
    qint64 total = 0;
    each(folder, [&total](int, const char*, const struct stat& status) {
        if (S_ISREG(status.st_mode)) {
            total += status.st_size;
        }
    });
    return total;
}

void FolderWalk::removeLinks(const QString& folder) {
    each(folder, [](int folderFd, const char* name, const struct stat& status) {
        if (S_ISLNK(status.st_mode)) {
            ::unlinkat(folderFd, name, 0);
        }
    });
}
