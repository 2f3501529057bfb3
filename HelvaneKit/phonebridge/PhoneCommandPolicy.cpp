#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"
#include "Platform/files/CanonicalPath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString PhoneCommandPolicy::description(Rejection rejection) {
    switch (rejection) {
    case Rejection::empty:
        return QStringLiteral("The command is empty.");
    case Rejection::tooLong:
        return QStringLiteral("The command is too long (max %1 characters).").arg(maxCommandLength);
    case Rejection::badCharacters:
        return QStringLiteral("The command contains a NUL character.");
    case Rejection::stale:
        return QStringLiteral("This command is too old to run (sent more than %1 seconds ago, or the phone's clock "
                              "is off).")
            .arg(maxAge.count());
    case Rejection::folderNotFound:
        return QStringLiteral("That folder doesn't exist on this computer.");
    case Rejection::folderOutsideHome:
        return QStringLiteral("Commands from the iPhone run only in folders inside your home folder.");
    case Rejection::parentReference:
        return QStringLiteral("Write the folder without \u201c..\u201d.");
    case Rejection::folderNotAllowed:
        return QStringLiteral(
            "That folder isn't one this computer allows commands in. Add it in Helvane Settings \u2192 iPhone.");
    }
    return {};
}

platform::Result<QString, PhoneCommandPolicy::Rejection> PhoneCommandPolicy::validate(const CommandRun& run,
                                                                                      const QString& home,
                                                                                      const QStringList& allowed,
                                                                                      const QDateTime& now) {
    if (run.command.trimmed().isEmpty()) {
        return Rejection::empty;
    }
    if (Graphemes::count(run.command) > maxCommandLength) {
        return Rejection::tooLong;
    }
    if (run.command.contains(QChar(u'\0')) || run.folder.contains(QChar(u'\0'))) {
        return Rejection::badCharacters;
    }
    const qint64 age = run.sentAt.msecsTo(now);
    const qint64 oldest = std::chrono::milliseconds(maxAge).count();
    const qint64 aheadMost = std::chrono::milliseconds(maxSkew).count();
    if (!run.sentAt.isValid() || age > oldest || age < -aheadMost) {
        return Rejection::stale;
    }
    if (hasParentReference(run.folder)) {
        return Rejection::parentReference;
    }
    const std::optional<QString> folder = resolveFolder(run.folder, home);
    if (!folder) {
        return Rejection::folderOutsideHome;
    }
    if (!QFileInfo(*folder).isDir()) {
        return Rejection::folderNotFound;
    }
    const bool covered = std::any_of(allowed.cbegin(), allowed.cend(), [&](const QString& entry) {
        const std::optional<QString> root = resolveFolder(entry, home);
        return root && inside(*folder, *root);
    });
    if (!covered) {
        return Rejection::folderNotAllowed;
    }
    return *folder;
}

std::optional<QString> PhoneCommandPolicy::resolveFolder(const QString& text, const QString& home) {
    const QString trimmed = text.trimmed();
    if (hasParentReference(trimmed)) {
        return std::nullopt;
    }
    QString path;
    if (trimmed == u"~") {
        path = home;
    } else if (trimmed.startsWith(u"~/")) {
        path = home + u'/' + trimmed.sliced(2);
    } else if (trimmed.startsWith(u'/')) {
        path = trimmed;
    } else {
        return std::nullopt;
    }
    const QString real = realPath(path);
    if (!inside(real, realPath(home))) {
        return std::nullopt;
    }
    return real;
}

QString PhoneCommandPolicy::realPath(const QString& path) {
    if (const std::optional<QString> resolved = platform::canonicalPath(path)) {
        return *resolved;
    }
    const QString standard = QDir::cleanPath(path);
    const qsizetype slash = standard.lastIndexOf(u'/');
    if (slash < 0 || standard == u"/") {
        return standard;
    }
    const QString parent = slash == 0 ? QStringLiteral("/") : standard.left(slash);
    const QString realParent = realPath(parent);
    return realParent.endsWith(u'/') ? realParent + standard.sliced(slash + 1)
                                     : realParent + u'/' + standard.sliced(slash + 1);
}

QStringList PhoneCommandPolicy::canonicalFolders(const QStringList& folders, const QString& home) {
    const QString realHome = realPath(home);
    QStringList kept;
    for (const QString& entry : folders) {
        const std::optional<QString> folder = resolveFolder(entry, home);
        if (folder && *folder != realHome && QFileInfo(*folder).isDir()) {
            kept.append(*folder);
        }
    }
    kept.removeDuplicates();
    std::sort(kept.begin(), kept.end());
    QStringList result;
    for (const QString& folder : kept) {
        const bool nested = std::any_of(kept.cbegin(), kept.cend(),
                                        [&](const QString& other) { return other != folder && inside(folder, other); });
        if (!nested) {
            result.append(folder);
        }
    }
    return result;
}

bool PhoneCommandPolicy::hasParentReference(QStringView text) {
    const auto pieces = text.split(u'/', Qt::SkipEmptyParts);
    return std::any_of(pieces.cbegin(), pieces.cend(),
                       [](QStringView piece) { return trimmedSpacesAndTabs(piece) == u".."; });
}

bool PhoneCommandPolicy::inside(QStringView path, QStringView root) {
    if (root.size() > 1 && root.endsWith(u'/')) {
        root.chop(1);
    }
    if (root == u"/") {
        return path.startsWith(u'/');
    }
    return path == root || (path.startsWith(root) && path.size() > root.size() && path[root.size()] == u'/');
}
