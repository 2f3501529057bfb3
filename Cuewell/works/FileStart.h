#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The opening bytes of a file, never more than a limit in memory, whatever
// size the file claims or grows to while it is read (a device, a sparse
// file, one still being written).
struct FileStart {
    QByteArray bytes;
    // The file holds more than the limit; bytes are its first limit bytes.
    bool cut = false;

    // Reads the file at path (a link the user made is followed); none when
    // it cannot be opened or read.
    static std::optional<FileStart> read(const QString& path, qint64 limit);

    // Reads a regular file below folder by its relative path without
    // following a symbolic link anywhere on the way, as for a folder an
    // archive was unpacked into; none for a link, a device, a folder or a
    // path that leaves the folder.
    static std::optional<FileStart> readInside(const QString& folder, const QString& relative, qint64 limit);
};
