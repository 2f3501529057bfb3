#include "Platform/files/WatchedFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>

namespace platform {

WatchedFiles::WatchedFiles(QObject* parent) : QObject(parent) {
    // Told after the system watcher's own round, which may still be going
    // through the events of the paths it lets go.
    connect(
        &system_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) { heard(path, true); },
        Qt::QueuedConnection);
    connect(
        &system_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) { heard(path, false); },
        Qt::QueuedConnection);
}

WatchedFiles* WatchedFiles::shared() {
    static QPointer<WatchedFiles> watch;
    if (!watch) {
        watch = new WatchedFiles(QCoreApplication::instance());
    }
    return watch;
}

void WatchedFiles::watch(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    Watched& watched = files_[path];
    if (watched.count++ == 0) {
        rearm(path);
        const QString folder = folderOf(path);
        if (folders_[folder].files++ == 0) {
            follow(folder);
        }
        // Taken once the watches stand, so no change falls between the two.
        watched.stamp = stampOf(path);
    }
}

void WatchedFiles::unwatch(const QString& path) {
    const auto watched = files_.find(path);
    if (watched == files_.end()) {
        return;
    }
    if (--watched->count > 0) {
        return;
    }
    files_.erase(watched);
    dropUnwanted(path);
    const QString folder = folderOf(path);
    const auto held = folders_.find(folder);
    if (--held->files > 0) {
        return;
    }
    const QString above = held->above;
    folders_.erase(held);
    dropUnwanted(folder);
    dropUnwanted(above);
}

WatchedFiles::Stamp WatchedFiles::stampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true, quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

QString WatchedFiles::folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

std::optional<WatchedFiles::Node> WatchedFiles::folderNodeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return Node{quint64(status.st_dev), quint64(status.st_ino)};
}

bool WatchedFiles::onSystem(const QString& path) const {
    return system_.files().contains(path) || system_.directories().contains(path);
}

bool WatchedFiles::wanted(const QString& path) const {
    if (path.isEmpty()) {
        return false;
    }
    if (files_.contains(path) || folders_.contains(path)) {
        return true;
    }
    return std::any_of(folders_.cbegin(), folders_.cend(), [&](const Folder& folder) { return folder.above == path; });
}

bool WatchedFiles::addToSystem(const QString& path) {
    return onSystem(path) || system_.addPath(path);
}

void WatchedFiles::dropUnwanted(const QString& path) {
    if (!wanted(path) && onSystem(path)) {
        system_.removePath(path);
    }
}

void WatchedFiles::rearm(const QString& path) {
    // A file the system watcher holds already, or a path that names
    // nothing, is left as it is.
    if (files_.contains(path) && !onSystem(path) && QFileInfo::exists(path)) {
        system_.addPath(path);
    }
}

bool WatchedFiles::follow(const QString& path) {
    Folder& folder = *folders_.find(path);
    // The folder and the folders above it, nearest first.
    QStringList chain{path};
    for (QString up = folderOf(path); up != chain.constLast(); up = folderOf(up)) {
        chain.append(up);
    }
    const auto nearestFrom = [&chain](qsizetype from) {
        for (qsizetype at = from; at < chain.size(); ++at) {
            if (QFileInfo(chain.at(at)).isDir()) {
                return at;
            }
        }
        return qsizetype(-1);
    };
    // Down from the nearest folder above it that exists, each one watched
    // before the one below it is looked for: a folder made meanwhile is
    // found on the way, and one made later is heard of.
    QString above;
    for (qsizetype at = nearestFrom(1); at >= 1;) {
        if (addToSystem(chain.at(at))) {
            above = chain.at(at);
            if (at == 1 || !QFileInfo(chain.at(at - 1)).isDir()) {
                break;
            }
            --at;
        } else if (above.isEmpty()) {
            // Gone before it was watched: the next one up that exists.
            at = nearestFrom(at + 1);
        } else {
            break;
        }
    }
    // The folder itself once the one above it is watched, read before its
    // own watch stands: another one moved in between is heard of from
    // above. A watch that stands on the one it named before, moved away or
    // replaced, is let go of first.
    const std::optional<Node> before = folder.watched;
    std::optional<Node> now = chain.size() == 1 || above == chain.at(1) ? folderNodeOf(path) : std::nullopt;
    if (now != before && onSystem(path)) {
        system_.removePath(path);
    }
    if (now && !addToSystem(path)) {
        now.reset();
    }
    folder.watched = now;
    folder.above = above;
    // The folders watched on the way down and the one watched above it
    // before lie above it: those nothing else wants are let go of.
    for (const QString& up : std::as_const(chain)) {
        dropUnwanted(up);
    }
    return now != before;
}

void WatchedFiles::heard(const QString& path, bool ofFile) {
    rearm(path);
    // The folder heard of, or one under the folder heard of, may be gone,
    // made anew or replaced.
    QStringList followed;
    for (auto folder = folders_.cbegin(); folder != folders_.cend(); ++folder) {
        if (folder.key() == path || folder->above == path) {
            followed.append(folder.key());
        }
    }
    QStringList renewed;
    for (const QString& folder : std::as_const(followed)) {
        if (follow(folder)) {
            renewed.append(folder);
        }
    }
    QStringList told;
    for (auto watched = files_.begin(); watched != files_.end(); ++watched) {
        const QString& file = watched.key();
        const QString folder = folderOf(file);
        const bool itself = file == path;
        const bool inRenewed = renewed.contains(folder);
        if (!itself && folder != path && !inRenewed) {
            continue;
        }
        // A file moved away with its folder keeps its watch, which is let
        // go of: the file now under the path, if any, is watched instead.
        if (inRenewed && onSystem(file)) {
            system_.removePath(file);
        }
        rearm(file);
        // The file's own watch hears a write that may leave the stamp as it
        // was: the same size within one step of the file system's clock.
        const Stamp now = stampOf(file);
        if (now != watched->stamp || (itself && ofFile)) {
            watched->stamp = now;
            told.append(file);
        }
    }
    // Told once the files are gone through, as a listener may watch or
    // unwatch a file in turn.
    for (const QString& file : std::as_const(told)) {
        emit changed(file);
    }
}

}  // namespace platform
