#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

// A local project folder's face: the image files in it that most likely are
// its icon, logo, favicon or avatar, scored by name, folder, size and type
// and ranked, and a monogram for a project without a picture. Nothing is
// written; candidates reads the file system, never follows a symbolic link
// and blocks, so call it off the GUI thread.
class ProjectIcon {
public:
    ProjectIcon() = delete;

    struct Candidate {
        QString path;
        int score = 1;
        // platform::earliestTime() when the file system gives no time.
        QDateTime modified;
        qint64 bytes = 0;
        bool operator==(const Candidate&) const = default;
    };

    // The extensions of files that can be icons, lower case.
    static const QSet<QString>& imageExts();
    // The folder names never entered, lower case.
    static const QSet<QString>& skipDirs();
    // A folder whose lower-cased name ends in one of these is a package (an
    // application, a document or an asset catalogue kept as a folder); the
    // search enters only ".xcassets" and ".appiconset" ones.
    static const QStringList& packageSuffixes();

    // The image files of the project that can be its icon, best first,
    // listing at most maxDepth folder levels (the root is level 1) and
    // examining at most maxEntries entries. Hidden entries are left out and
    // each folder's entries are taken in code-point order of their names.
    static QList<Candidate> candidates(const QUrl& root, const QString& projectName, int maxDepth, int maxEntries);

    // Higher score first, then the later modification, then the larger
    // file; otherwise the order given.
    static QList<Candidate> rank(QList<Candidate> candidates);

    // How likely the file at a path relative to the project's root is its
    // icon; nothing when it cannot be.
    static std::optional<int> score(QStringView relativePath, const QString& projectName, qint64 bytes);

    // The lower-case word tokens of a name: "AppIcon" gives app, icon;
    // "apple-touch-icon" gives apple, touch, icon.
    static QStringList tokens(QStringView name);

    // One or two upper-case initials shown in place of a picture; "·" for
    // a name without a letter or number.
    static QString monogram(QStringView name);
};
