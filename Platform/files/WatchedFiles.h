#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

namespace platform {

// Files that views show, watched for what changes on the disk under their
// paths. A file is heard of when it is written in place or touched, when
// another file is moved over it (as editors save), when it is removed, and
// when it is made where it was missing: the file itself is watched for the
// first, its folder for the others. A change in the folder is told only for
// the watched files whose stamp (file, size, modification) it changed.
// Each `watch` of a path is ended by one `unwatch`. GUI thread only.
class WatchedFiles : public QObject {
    Q_OBJECT

public:
    explicit WatchedFiles(QObject* parent = nullptr);

    // The one watch of the process, owned by the application object: the
    // system gives a user few watchers (inotify instances) and many
    // watches in each.
    static WatchedFiles* shared();

    void watch(const QString& path);
    void unwatch(const QString& path);

signals:
    // The file at the path may hold something else than before: told once
    // for the changes the system reports together, however many writes
    // they were.
    void changed(const QString& path);

private:
    struct Stamp {
        bool exists = false;
        quint64 device = 0;
        quint64 node = 0;
        qint64 bytes = 0;
        qint64 modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Watched {
        int count = 0;
        Stamp stamp;
    };

    static Stamp stampOf(const QString& path);
    static QString folderOf(const QString& path);
    // Holds a path (a file or a folder) on the system watcher for one more
    // or one less of the files.
    void hold(const QString& path);
    void release(const QString& path);
    bool onSystem(const QString& path) const;
    // The system watcher lets a path go when what it named is removed or
    // replaced; a path held that names something again is watched again.
    void rearm(const QString& path);
    // What the system watcher told of a file or a folder.
    void heard(const QString& path, bool ofFile);

    QFileSystemWatcher system_;
    QHash<QString, Watched> files_;
    // How many of the files hold each path on the system watcher: a file
    // holds itself and its folder.
    QHash<QString, int> held_;
};

}  // namespace platform
