/*
 * Turns paths written between backticks, or a single URL, into the real locations of files the
 * user has opened up. Every path, whatever its source, goes through authorizedURL, which confines
 * it to the roots and then asks whether it can be read. references first builds the places a
 * mention could mean and lets that check choose among them, while dragProvider wraps one checked
 * URL. No state is kept between calls.
 */
#include "HelvaneKit/project/ScopedFiles.h"

#include "HelvaneKit/canvas/CanvasPaths.h"
#include "HelvaneKit/project/OutputLines.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList localRoots(const QList<QUrl>& roots) {
    QStringList folders;
    for (const QUrl& root : roots) {
        if (root.isLocalFile()) {
            folders << root.toLocalFile();
        }
    }
    return folders;
}

// The places a mention may name, before the check.
QStringList placesOf(const QString& mention, const QStringList& bases) {
    if (mention.startsWith(u'/')) {
        return {mention};
    }
    if (mention.startsWith(u"~/")) {
        // Only the "~" is dropped: "~/a.txt" becomes the home path followed by "/a.txt".
        return {QDir::homePath() + mention.mid(1)};
    }
    QStringList places;
    for (const QString& base : bases) {
        const QDir folder(base);
        places << folder.filePath(mention);
        // With the base "/code/app", the mention "app/a.cpp" gives both "/code/app/app/a.cpp" and
        // "/code/app/a.cpp". Cleaning the path first removes a trailing slash, which would leave
        // the file name empty. For the base "/" the name is just "/", and the size test below
        // passes over it.
        const QString ownName = QFileInfo(QDir::cleanPath(base)).fileName() + u'/';
        if (ownName.size() > 1 && mention.startsWith(ownName)) {
            places << folder.filePath(mention.mid(ownName.size()));
        }
    }
    return places;
}

// Text holding "://" is refused here because it would otherwise be joined to a base as a relative
// path.
bool usableMention(QStringView mention) {
    return !mention.isEmpty() && Graphemes::count(mention) <= ScopedFiles::longestMention &&
           !outputlines::hasLineBreak(mention) && !mention.contains(u"://");
}

}  // namespace

bool ScopedFiles::readableBySystem(const QString& realPath) {
    // AT_EACCESS makes the system test the effective user and group, as opening the file would,
    // instead of the real ones.
    return faccessat(AT_FDCWD, QFile::encodeName(realPath).constData(), R_OK, AT_EACCESS) == 0;
}

std::optional<QUrl> ScopedFiles::authorizedURL(const QUrl& url, const QList<QUrl>& roots, const Readable& readable) {
    if (!url.isLocalFile()) {
        return std::nullopt;
    }
    const platform::Result<QString> confined = CanvasPaths::confine(url.toLocalFile(), localRoots(roots));
    // Readability is asked of the confined real path, not of the path passed in, so the answer
    // concerns the same location that is returned.
    if (!confined.ok() || !readable(confined.value())) {
        return std::nullopt;
    }
    return QUrl::fromLocalFile(confined.value());
}

QList<QUrl> ScopedFiles::references(QStringView text, const std::optional<QUrl>& workingDirectory,
                                    const QList<QUrl>& roots, const Readable& readable) {
    // The working folder only replaces the bases for relative mentions; what it leads to must
    // still lie inside the roots.
    const QStringList bases = workingDirectory ? localRoots({*workingDirectory}) : localRoots(roots);
    const QList<QStringView> pieces = text.split(u'`');
    QList<QUrl> found;
    // Splitting at backticks puts the quoted text at odd indices: "see `a` and `b`" gives five
    // pieces, with the mentions at 1 and 3.
    for (qsizetype i = 1; i < pieces.size() && found.size() < mostReferences; i += 2) {
        const QString mention = trimmedSpacesAndTabs(pieces[i]);
        if (!usableMention(mention)) {
            continue;
        }
        QList<QUrl> results;
        for (const QString& place : placesOf(mention, bases)) {
            const std::optional<QUrl> authorised = authorizedURL(QUrl::fromLocalFile(place), roots, readable);
            // Two places that lead to the same real file count once, so only different files make
            // a mention ambiguous.
            if (authorised && !results.contains(*authorised)) {
                results << *authorised;
            }
        }
        if (results.size() == 1 && !found.contains(results.first())) {
            found << results.first();
        }
    }
    return found;
}

std::unique_ptr<QMimeData> ScopedFiles::dragProvider(const QUrl& url, const QList<QUrl>& roots,
                                                     const Readable& readable) {
    const std::optional<QUrl> authorised = authorizedURL(url, roots, readable);
    if (!authorised) {
        return nullptr;
    }
    auto item = std::make_unique<QMimeData>();
    item->setUrls({*authorised});
    return item;
}
