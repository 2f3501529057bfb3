#pragma once

#include "Platform/files/DirectoryHandle.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// One entry of a folder as the folder itself holds it: a symbolic link is
// reported as a link, never as what it points to.
struct FolderEntry {
    enum class Type {
        file,
        directory,
        symbolicLink
    };

    QString name;
    // An entry whose properties cannot be read is a file with no time.
    Type type = Type::file;
    // The content modification time (st_mtim), in UTC.
    std::optional<QDateTime> modified;
    // The size in bytes (st_size).
    std::optional<qint64> size;
};

// The time that stands for one the file system did not give: earlier than
// every real time, so it sorts first.
QDateTime earliestTime();

// Calls visit with each entry of the opened folder ("." and ".." left out)
// in the order the file system returns them, until visit returns false.
// Each entry is looked at with fstatat(…, AT_SYMLINK_NOFOLLOW) only when it
// is reached, so a visit that stops early reads no more. False when the
// folder cannot be listed. Blocks on the file system: call it off the GUI
// thread.
bool visitFolderEntries(const DirectoryHandle& folder, const std::function<bool(const FolderEntry&)>& visit);

}  // namespace platform
