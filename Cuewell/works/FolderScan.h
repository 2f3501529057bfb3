#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// A document found by a scan, with the time its content last changed.
struct ScanEntry {
    QString path;
    QDateTime modified;
    bool operator==(const ScanEntry&) const = default;
};

// A bounded walk of a folder tree for files of chosen kinds. It never
// follows a symbolic link, lists only regular files, skips hidden items,
// dependency and build folders and the insides of document packages, and
// stops at a number of entries or at a deadline.
class FolderScan {
public:
    // A moment on the uptime of the shared clock (Platform/clock); none
    // means the scan has no deadline.
    using Deadline = std::optional<std::chrono::nanoseconds>;

    // Entries one scan returns at most.
    static constexpr int entryLimit = 20'000;
    // Files of this size and larger are not listed.
    static constexpr qint64 sizeLimit = 60'000'000;

    // Folder names never entered (compared exactly with the item's name).
    static const QSet<QString>& skippedNames();
    // Folder extensions that mark a document package, which is not walked.
    static const QSet<QString>& packageKinds();

    // The documents below folder whose lower-case extension is in kinds, in
    // walk order: depth first, the items of each folder in name order.
    static QList<ScanEntry> scan(const QString& folder, const QSet<QString>& kinds, Deadline until);

    // The lower-case extension of a file name; empty when it has none.
    static QString kindOf(const QString& name);
};
