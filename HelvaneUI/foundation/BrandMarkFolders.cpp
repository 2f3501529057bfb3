/*
 * Turns a set of base folders into an ordered list of paths and takes the first that exists. Bases
 * are plain values, so the search itself does not depend on the running process; only
 * ofThisProcess() reads that. An absent base is skipped at each step.
 */
#include "HelvaneUI/foundation/BrandMarkFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString joined(const QString& base, const QString& name) {
    // Avoids a doubled slash: ":" gives ":/BrandMarks", and "/" gives "/BrandMarks".
    return base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
}

void addInBundle(QStringList& candidates, const std::optional<QString>& base) {
    if (!base) {
        return;
    }
    const QString bundle = joined(*base, BrandMarkFolders::bundleName());
    // Two bundle layouts are tried, the flat one before the one with Contents/Resources.
    candidates << joined(bundle, QStringLiteral("BrandMarks"))
               << joined(bundle, QStringLiteral("Contents/Resources/BrandMarks"));
}

std::optional<QString> parentOf(const QString& path) {
    const QFileInfo info(path);
    const QString parent = info.absolutePath();
    // The root folder is its own parent; returning nothing there ends the climb in candidates().
    if (parent.isEmpty() || parent == info.absoluteFilePath()) {
        return std::nullopt;
    }
    return parent;
}

}  // namespace

QString BrandMarkFolders::bundleName() {
    return QStringLiteral("HelvaneKit_HelvaneUI.bundle");
}

BrandMarkFolders::Bases BrandMarkFolders::ofThisProcess() {
    Bases bases;
    bases.resources = QStringLiteral(":");
    // The application paths need an application object; without one only the compiled-in resources
    // are searched.
    if (QCoreApplication::instance()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        // The parent is resolved in the text of the path: "/opt/app/bin" becomes "/opt/app".
        bases.application = QDir::cleanPath(executableFolder + QStringLiteral("/.."));
        bases.executableFolder = executableFolder;
        bases.codeFile = QCoreApplication::applicationFilePath();
    }
    return bases;
}

QStringList BrandMarkFolders::candidates(const Bases& bases) {
    QStringList candidates;
    if (bases.resources) {
        candidates << joined(*bases.resources, QStringLiteral("BrandMarks"));
    }
    addInBundle(candidates, bases.resources);
    addInBundle(candidates, bases.application);
    addInBundle(candidates, bases.executableFolder);
    if (bases.codeFile) {
        std::optional<QString> level = parentOf(*bases.codeFile);
        // The file's own folder counts as the first level. For "/a/b/c/d/e/app" the bases are
        // "/a/b/c/d/e", "/a/b/c/d", "/a/b/c" and "/a/b".
        for (int up = 0; up < 4 && level; ++up) {
            addInBundle(candidates, level);
            level = parentOf(*level);
        }
    }
    return candidates;
}

std::optional<QString> BrandMarkFolders::find(const Bases& bases) {
    for (const QString& candidate : candidates(bases)) {
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

const std::optional<QString>& BrandMarkFolders::shared() {
    // A result of none is kept as well, so the first call should come after the application object
    // exists.
    static const std::optional<QString> folder = find(ofThisProcess());
    return folder;
}
