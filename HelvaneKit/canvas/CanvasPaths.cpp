/*
 * Decides whether a path may be shown by resolving it and each allowed root to real paths, then
 * comparing the two as text.
 */
#include "HelvaneKit/canvas/CanvasPaths.h"

#include <QFileInfo>

namespace {

bool hasParentReference(const QString& path) {
    const QStringList components = path.split(u'/');
    return components.contains(QStringLiteral(".."));
}

}  // namespace

bool CanvasPaths::inside(QStringView path, QStringView root) {
    if (root.size() > 1 && root.endsWith(u'/')) {
        root.chop(1);
    }
    // The general test below would look for a slash at index 1 and so refuse "/etc" under "/".
    if (root == u"/") {
        return path.startsWith(u'/');
    }
    return path == root || (path.startsWith(root) && path.size() > root.size() && path[root.size()] == u'/');
}

platform::Result<QString> CanvasPaths::confine(const QString& path, const QStringList& allowedRoots) {
    if (!path.startsWith(u'/')) {
        return platform::fail(QStringLiteral("The path %1 is not absolute.").arg(path));
    }
    // Checked on the text as given, because the canonical path no longer contains any "..".
    if (hasParentReference(path)) {
        return platform::fail(QStringLiteral("The path %1 climbs out of its folder with \"..\".").arg(path));
    }
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) {
        return platform::fail(QStringLiteral("The path %1 does not exist.").arg(path));
    }
    // A root that does not exist resolves to an empty text. It must be skipped, since inside()
    // would find every absolute path below an empty root.
    for (const QString& root : allowedRoots) {
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        if (!realRoot.isEmpty() && inside(real, realRoot)) {
            return real;
        }
    }
    return platform::fail(QStringLiteral("The path %1 is outside the folders this canvas may show.").arg(path));
}
