#pragma once

#include <QString>

#include <optional>

namespace platform {

// The path with every symbolic link, "." and ".." resolved, as the system
// resolves it (realpath); nothing when some part of it does not exist or
// cannot be looked at.
std::optional<QString> canonicalPath(const QString& path);

}  // namespace platform
