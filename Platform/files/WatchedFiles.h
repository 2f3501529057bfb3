#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// Files that views show, watched for what changes on the disk under their
// paths. A file is heard of when it is written in place or touched, when
// another file is moved over it (as editors save), when it is removed, and
// when it is made where it was missing: the file itself is watched for the
// first, its folder for the others. The folder above the file's folder is
// watched too, to hear the folder removed, moved away (as into the trash)
// or replaced; a folder that is missing is waited for on the nearest folder
// above it that exists, and watched again once it is made, so a file put
// back into a folder made anew is heard of as well. A change in a folder is
// told only for the watched files whose stamp (file, size, modification)
// it changed.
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
    // Which folder a path names: one moved away keeps its watch, and
    // another made or moved in under the path is not that one.
    struct Node {
        quint64 device = 0;
        quint64 node = 0;
        bool operator==(const Node&) const = default;
    };
    struct Folder {
        // How many of the watched files lie in it.
        int files = 0;
        // The folder watched under its path; none while it is missing.
        std::optional<Node> watched;
        // The nearest folder above it that exists, watched to hear it go
        // or come; empty when none could be watched.
        QString above;
    };

    static Stamp stampOf(const QString& path);
    static QString folderOf(const QString& path);
    static std::optional<Node> folderNodeOf(const QString& path);
    bool onSystem(const QString& path) const;
    // A watched file, a folder of one, or a folder watched above one.
    bool wanted(const QString& path) const;
    // Puts a path on the system watcher, when it is not there yet; whether
    // the system watcher holds it now.
    bool addToSystem(const QString& path);
    // Takes a path off the system watcher once nothing wants it any more.
    void dropUnwanted(const QString& path);
    // The system watcher lets a path go when what it named is removed or
    // replaced; a watched file that names something again is watched again.
    void rearm(const QString& path);
    // Watches a folder of the files where it exists, and the nearest folder
    // above it that does; whether the folder watched under its path is
    // another one now (gone, come back or replaced).
    bool follow(const QString& path);
    // What the system watcher told of a file or a folder.
    void heard(const QString& path, bool ofFile);

    QFileSystemWatcher system_;
    QHash<QString, Watched> files_;
    // The folders the files lie in.
    QHash<QString, Folder> folders_;
};

}  // namespace platform
