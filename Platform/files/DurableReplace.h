#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the target's contents so that a reader, or the file after a
// crash, holds either the old contents or the complete new ones: the bytes
// go to the given temporary file (mode 0600, created exclusively), which is
// flushed to storage and renamed over the target; then the folder itself is
// flushed, so the rename survives a crash too. On failure the temporary file
// is removed and the target is untouched.
Outcome<PosixError> replaceDurably(const QString& target, const QString& temporary, const QByteArray& bytes);

// The file a write to `path` replaces: the one a link leads to, else the
// path itself, made absolute.
QString replacedFile(const QString& path);

// Who may read the file a write puts in place: its owner alone (0600), or
// whoever the user's umask lets, as with the files other programs make
// (0666 less the umask): files made for others, as an icon set is.
enum class Readers {
    owner,
    asTheUmaskLets,
};

// The same for a file named by its path alone: the replaced file is
// replacedFile(path), and the temporary file is a fresh name beside it
// (savingNameBeside), made for the readers given.
Outcome<PosixError> replaceDurably(const QString& path, const QByteArray& bytes, Readers readers = Readers::owner);

}  // namespace platform
