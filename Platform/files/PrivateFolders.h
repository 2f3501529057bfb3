#pragma once

#include "Platform/files/PosixError.h"
#include "Platform/result/Result.h"

#include <QString>

namespace platform {

// Creates the folder and each missing folder above it, every one it makes
// with mode 0700; folders that exist already are left as they are.
Outcome<PosixError> createPrivateFolders(const QString& path);

}  // namespace platform
