#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

namespace platform {

// An open descriptor of one folder. Work done through it (a child's change
// of directory) happens in exactly the folder that was opened, even when
// the path is later pointed somewhere else.
class DirectoryHandle {
public:
    // Opens the folder read-only; the last component must be a folder and
    // not a symbolic link to one (both fail with ENOTDIR).
    static Result<DirectoryHandle, PosixError> open(const QString& path);

    DirectoryHandle(DirectoryHandle&& other) noexcept;
    DirectoryHandle& operator=(DirectoryHandle&& other) noexcept;
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;
    ~DirectoryHandle();

    int descriptor() const { return fd_; }

    // Where the opened folder is now, as the system sees it; a folder that
    // has since been removed reads with " (deleted)" at its end. Nothing
    // when the system cannot say.
    std::optional<QString> currentPath() const;

private:
    explicit DirectoryHandle(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace platform
