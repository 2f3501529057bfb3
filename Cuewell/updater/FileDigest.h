#pragma once

#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

// The SHA-256 of a file's bytes, read through a memory map rather than
// copied. Blocks while it reads: call it off the GUI thread for large files.
class FileDigest {
public:
    // The 32-byte digest, or the system's words for why the file could not
    // be read.
    static platform::Result<QByteArray> sha256(const QString& path);
};
