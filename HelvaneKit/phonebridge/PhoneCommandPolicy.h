#pragma once

#include "HelvaneKit/link/CommandRun.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// The Mac's check of a command a phone asks it to run: whether it may run,
// and in which real folder. It only reads the file system. Its folder rules
// (home expansion, real paths, the inside test) serve the command process,
// the command log and the host's folder setting too.
class PhoneCommandPolicy {
public:
    PhoneCommandPolicy() = delete;

    // Counted in user-perceived characters.
    static constexpr qsizetype maxCommandLength = 4096;
    static constexpr std::chrono::seconds maxAge{30};
    static constexpr std::chrono::seconds maxSkew{30};

    enum class Rejection {
        empty,
        tooLong,
        badCharacters,
        stale,
        folderNotFound,
        folderOutsideHome,
        parentReference,
        folderNotAllowed,
    };
    // What the phone is told.
    static QString description(Rejection rejection);

    // The real, existing folder the command is to run in, or the first
    // check it fails.
    static platform::Result<QString, Rejection> validate(const CommandRun& run, const QString& home,
                                                         const QStringList& allowed, const QDateTime& now);

    // The real folder a folder text stands for ("~", "~/…" or an absolute
    // path), when it lies inside the home folder.
    static std::optional<QString> resolveFolder(const QString& text, const QString& home);

    // The path with its links resolved; for a path that does not (fully)
    // exist, the real path of its longest existing ancestor with the rest
    // appended.
    static QString realPath(const QString& path);

    // The allowed-folder setting cleaned: real paths of existing folders
    // below home, without duplicates or folders inside other listed ones,
    // sorted.
    static QStringList canonicalFolders(const QStringList& folders, const QString& home);

    // A component that is "..", also with spaces or tabs around it.
    static bool hasParentReference(QStringView text);

    // The path is the root or lies below it, compared as plain text (one
    // trailing "/" of the root is ignored).
    static bool inside(QStringView path, QStringView root);
};
