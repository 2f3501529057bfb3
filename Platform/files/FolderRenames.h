#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QString>

namespace platform {

// The renames and syncs that replace one folder by another on the same
// filesystem. The system's own by default; a test puts one in its place
// that fails at a chosen step.
class FolderRenames {
public:
    virtual ~FolderRenames() = default;

    // Gives `from` the name `to` (rename(2)); an empty folder at `to` is
    // replaced.
    virtual Outcome<PosixError> move(const QString& from, const QString& to);
    // Swaps the two names in one step (renameat2 with RENAME_EXCHANGE), so
    // each name always names one of the two; EINVAL or ENOSYS where the
    // filesystem or the kernel cannot.
    virtual Outcome<PosixError> exchange(const QString& first, const QString& second);
    // Writes everything cached for the filesystem that holds the path to
    // storage (syncfs).
    virtual Outcome<PosixError> syncFilesystem(const QString& path);
    // Writes the folder's own entries to storage (fsync of the folder), so
    // a rename in it survives a crash.
    virtual Outcome<PosixError> syncFolder(const QString& folder);

    static FolderRenames& system();
};

}  // namespace platform
