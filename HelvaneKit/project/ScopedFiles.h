#pragma once

#include <QList>
#include <QMimeData>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Which files an agent's reply mentions between backticks, kept only when
// they lie inside the folders the user authorised and can be read. The
// containment test is the platform's one, `CanvasPaths::confine` (real
// paths of the file and of each root, no ".." component, "/code" does not
// hold "/codebase"); this class adds only the readability test.
//
// Between this check and the use a link on the way can be swapped: open an
// authorised file by its returned real path with O_NOFOLLOW, and refuse
// what then is no regular file. These functions read the file system and
// block; call them off the GUI thread.
class ScopedFiles {
public:
    ScopedFiles() = delete;

    // Whether the current user may read the file at a real path; the
    // system's answer is faccessat(…, R_OK, AT_EACCESS).
    using Readable = std::function<bool(const QString& realPath)>;
    static bool readableBySystem(const QString& realPath);

    // The file's real location when it is a file URL inside one of the roots
    // (file URLs of folders; others are passed over) and readable.
    static std::optional<QUrl> authorizedURL(const QUrl& url, const QList<QUrl>& roots,
                                             const Readable& readable = readableBySystem);

    // The most files a reply's mentions give.
    static constexpr qsizetype mostReferences = 12;
    // The longest mention looked up, in characters.
    static constexpr qsizetype longestMention = 1024;

    // The authorised files the text mentions between backticks, in order of
    // first mention, each once: an absolute or "~/" path as it stands, any
    // other relative to the working folder or, without one, to each root
    // (also with a leading folder name of the base left off). A mention
    // that finds two different files finds none.
    static QList<QUrl> references(QStringView text, const std::optional<QUrl>& workingDirectory,
                                  const QList<QUrl>& roots, const Readable& readable = readableBySystem);

    // A drag item of the one authorised file, as "text/uri-list".
    static std::unique_ptr<QMimeData> dragProvider(const QUrl& url, const QList<QUrl>& roots,
                                                   const Readable& readable = readableBySystem);
};
