/*
 * Lets realpath do the resolving and returns its answer decoded, with an empty path refused up
 * front.
 */
#include "Platform/files/CanonicalPath.h"

#include <QFile>

#include <cstdlib>
#include <memory>

namespace platform {

std::optional<QString> canonicalPath(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Given a null buffer, realpath allocates the result with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(QFile::encodeName(path).constData(), nullptr),
                                                               &std::free);
    if (!resolved) {
        return std::nullopt;
    }
    return QFile::decodeName(resolved.get());
}

}  // namespace platform
