#include "Platform/files/WatchedFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include <sys/stat.h>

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
        hold(path);
        hold(folderOf(path));
        // Taken once the watches stand, so no change falls between the two.
        watched.stamp = stampOf(path);
    }
}

void WatchedFiles::unwatch(const QString& path) {
    const auto watched = files_.find(path);
    if (watched == files_.end()) {
        return;
    }
    if (--watched->count == 0) {
        files_.erase(watched);
        release(path);
        release(folderOf(path));
    }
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

void WatchedFiles::hold(const QString& path) {
    if (held_[path]++ == 0) {
        rearm(path);
    }
}

void WatchedFiles::release(const QString& path) {
    const auto held = held_.find(path);
    if (held == held_.end() || --*held > 0) {
        return;
    }
    held_.erase(held);
    if (onSystem(path)) {
        system_.removePath(path);
    }
}

bool WatchedFiles::onSystem(const QString& path) const {
    return system_.files().contains(path) || system_.directories().contains(path);
}

void WatchedFiles::rearm(const QString& path) {
    // A path the system watcher holds already, or that names nothing, is
    // left as it is.
    if (held_.contains(path) && !onSystem(path) && QFileInfo::exists(path)) {
        system_.addPath(path);
    }
}

void WatchedFiles::heard(const QString& path, bool ofFile) {
    rearm(path);
    QStringList told;
    for (auto watched = files_.begin(); watched != files_.end(); ++watched) {
        const QString& file = watched.key();
        const bool itself = file == path;
        if (!itself && folderOf(file) != path) {
            continue;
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
