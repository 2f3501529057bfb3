/*
 * Names the folder that holds unpacked archives and deletes those nothing refers to. tidy compares
 * a folder's direct children with the paths to keep and hands the rest to removeTree, which turns
 * the path into file-system bytes for removeEntry to delete depth first. No result is reported, so
 * a failed removal shows only on disk.
 */
#include "Cuewell/works/UnpackedFolder.h"

#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Works on the names' bytes: archives may hold names that are not UTF-8,
// which no QString could name again.
void removeEntry(const QByteArray& path) {
    struct stat status {};
    // lstat looks at a link itself, so a link to a folder is unlinked below; stat would lead the
    // recursion into its target.
    if (::lstat(path.constData(), &status) != 0) {
        return;
    }
    if (!S_ISDIR(status.st_mode)) {
        ::unlink(path.constData());
        return;
    }
    // An archive may have made the folder read-only.
    ::chmod(path.constData(), 0700);
    if (DIR* directory = ::opendir(path.constData())) {
        // Names are gathered and the directory closed first, so deleting cannot disturb the
        // listing and a deep tree does not hold one open descriptor per level.
        std::vector<QByteArray> names;
        while (const dirent* item = ::readdir(directory)) {
            const QByteArray name(item->d_name);
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(directory);
        for (const QByteArray& name : names) {
            removeEntry(path + '/' + name);
        }
    }
    ::rmdir(path.constData());
}

}  // namespace

QString UnpackedFolder::location() {
    return platform::Places::xdgDataHome() + u'/' + platform::Places::productFolder() + QStringLiteral("/Unpacked");
}

void UnpackedFolder::tidy(const QStringList& keeping, const QString& folder) {
    const QDir directory(folder);
    if (!directory.exists()) {
        return;
    }
    const QStringList children =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& child : children) {
        const QString path = directory.filePath(child);
        // The slash keeps similar names apart: with /u/ab/x.pdf kept, /u/a/ does not match and
        // /u/a goes, while /u/ab stays. An empty keeping list clears the whole folder.
        const QString inside = path + u'/';
        const bool kept = std::any_of(keeping.cbegin(), keeping.cend(),
                                      [&inside](const QString& keptPath) { return keptPath.startsWith(inside); });
        if (!kept) {
            removeTree(path);
        }
    }
}

void UnpackedFolder::removeTree(const QString& path) {
    removeEntry(QFile::encodeName(path));
}
