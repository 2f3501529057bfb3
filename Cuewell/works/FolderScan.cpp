/*
 * Walks a folder tree depth first and gathers the files that pass its tests into one list. The
 * public scan tidies the root path and starts a walk whose recursive calls add to the same result
 * and obey the same stop flag. Reaching the entry limit or the deadline raises that flag, and what
 * was found so far is still returned, so a short list is no proof of a small tree.
 */
#include "Cuewell/works/FolderScan.h"

#include "Platform/clock/Clock.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// State of one scan, shared by every level of the recursion. It refers to the caller's set of
// kinds instead of copying it, so it must not outlive that set.
struct Walk {
    const QSet<QString>& kinds;
    FolderScan::Deadline until;
    QList<ScanEntry> found;
    bool stopped = false;

    bool pastDeadline() const { return until && platform::Clock::shared().uptime() > *until; }

    // The names in a folder, sorted so that a walk of the same tree always
    // gives the same order; none when the folder cannot be read.
    static std::vector<QByteArray> namesIn(const QByteArray& folder) {
        std::vector<QByteArray> names;
        DIR* directory = ::opendir(folder.constData());
        if (directory == nullptr) {
            return names;
        }
        while (const dirent* item = ::readdir(directory)) {
            // Hidden items (and "." and "..") are never looked at.
            if (item->d_name[0] != '.') {
                names.emplace_back(item->d_name);
            }
        }
        ::closedir(directory);
        // readdir promises no order, and the order matters when a scan is cut short: it decides
        // which entries are kept.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Handles one folder and calls itself for subfolders. An unreadable folder yields no names and
    // simply adds nothing.
    void enter(const QByteArray& folder) {
        for (const QByteArray& rawName : namesIn(folder)) {
            // Checked before each name, so a stop raised deep in the tree unwinds through all the
            // enclosing folders.
            if (stopped) {
                return;
            }
            const QString name = QFile::decodeName(rawName);
            if (FolderScan::skippedNames().contains(name)) {
                continue;
            }
            // Tested per item, before its status is read, so a folder with many unwanted files
            // cannot outrun the deadline unnoticed.
            if (pastDeadline()) {
                stopped = true;
                return;
            }
            const QByteArray path = folder + '/' + rawName;
            struct stat status {};
            // lstat reports a link as a link, so it fails both the folder and the regular file
            // test below. An item that vanished since its name was read is passed over.
            if (::lstat(path.constData(), &status) != 0) {
                continue;
            }
            const QString kind = FolderScan::kindOf(name);
            if (S_ISDIR(status.st_mode)) {
                // A folder such as "notes.pages" is neither entered nor listed; a regular file of
                // that name goes on to the tests below.
                if (!FolderScan::packageKinds().contains(kind)) {
                    enter(path);
                }
                continue;
            }
            if (!S_ISREG(status.st_mode) || !kinds.contains(kind) || status.st_size >= FolderScan::sizeLimit) {
                continue;
            }
            // Whole milliseconds, the rest cut off: 12 s and 345,678,901 ns give 12,345.
            const qint64 milliseconds =
                qint64(status.st_mtim.tv_sec) * 1000 + qint64(status.st_mtim.tv_nsec) / 1'000'000;
            found.append({QFile::decodeName(path), QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)});
            if (found.size() >= FolderScan::entryLimit) {
                stopped = true;
            }
        }
    }
};

}  // namespace

const QSet<QString>& FolderScan::skippedNames() {
    static const QSet<QString> names{
        QStringLiteral("node_modules"), QStringLiteral("build"),       QStringLiteral("dist"),
        QStringLiteral("Pods"),         QStringLiteral("DerivedData"), QStringLiteral("venv"),
        QStringLiteral("vendor"),       QStringLiteral("target"),      QStringLiteral("__MACOSX"),
    };
    return names;
}

const QSet<QString>& FolderScan::packageKinds() {
    static const QSet<QString> kinds{
        QStringLiteral("rtfd"),  QStringLiteral("app"), QStringLiteral("bundle"),
        QStringLiteral("pages"), QStringLiteral("key"), QStringLiteral("numbers"),
    };
    return kinds;
}

QList<ScanEntry> FolderScan::scan(const QString& folder, const QSet<QString>& kinds, Deadline until) {
    Walk walk{kinds, until, {}};
    QByteArray root = QFile::encodeName(folder);
    // Paths are joined with a slash, so "/a/b//" becomes "/a/b" first; a lone "/" is kept.
    while (root.size() > 1 && root.endsWith('/')) {
        root.chop(1);
    }
    if (root.isEmpty()) {
        return {};
    }
    walk.enter(root);
    return walk.found;
}

QString FolderScan::kindOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts a hidden name, not an extension: "Report.PDF" gives "pdf",
    // "a.tar.gz" gives "gz", ".profile" gives nothing.
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}
