#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <map>
#include <optional>

// What a project folder on the user's disk holds, in a form a project page
// can show: its kind ("Web app · Next.js", "Python", "Folder" ...), how its
// files fall into fixed groups, where each group lives, which of its files
// changed last, and its plan documents with their titles. Nothing here is
// written; scan and kind read the file system, never follow a symbolic
// link and block, so call them off the GUI thread.
class ProjectAnatomy {
public:
    ProjectAnatomy() = delete;

    // A file of a group with its content modification time.
    struct RecentFile {
        QString path;
        QDateTime date;
        bool operator==(const RecentFile&) const = default;
    };

    struct Group {
        QString name;
        // The symbol shown beside the group (a symbol registry name).
        QString symbol;
        int count = 0;
        // The number of the group's files directly in each folder, by its
        // path relative to the scanned root ("." for the root itself).
        std::map<QString, int> folders;
        // The most recently modified files, newest first, by absolute path;
        // a file whose time cannot be read has platform::earliestTime().
        QList<RecentFile> recent;

        // The folder holding most of the group's files; the first in path
        // order among equal counts.
        std::optional<QString> mainFolder() const;

        // Two groups are the same group when name and count agree.
        bool operator==(const Group& other) const { return name == other.name && count == other.count; }
    };

    struct PlanDoc {
        QString path;
        QString title;
        QDateTime date;
        bool operator==(const PlanDoc&) const = default;
    };

    struct Scan {
        QList<Group> groups;
        // The files that received a group.
        int total = 0;
        QList<PlanDoc> plans;
    };

    // A group's name and symbol.
    struct GroupLabel {
        QString name;
        QString symbol;
        bool operator==(const GroupLabel&) const = default;
    };

    // The groups and plans of the folder, walking at most six levels and
    // listing no more than maxEntries entries (every listed entry counts).
    static Scan scan(const QUrl& folder, int maxEntries);

    // The kind of project, from its marker files alone.
    static QString kind(const QUrl& folder);
    // The kind, where a folder or Python project mostly of media becomes a
    // video or content one.
    static QString kind(const QUrl& folder, const QList<Group>& groups);

    // The group of a path relative to the project's root, if any.
    static std::optional<GroupLabel> group(QStringView relativePath);

    // The most package.json may hold to be read; a larger one is unreadable.
    static constexpr qint64 largestPackageFile = 4 * 1024 * 1024;
    // The most of a plan document read for its title, in bytes.
    static constexpr qint64 titleBytes = 4096;
};
