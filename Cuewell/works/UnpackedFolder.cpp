#include "Cuewell/works/UnpackedFolder.h"

#include "Cuewell/shell/Brand.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString UnpackedFolder::location() {
    return platform::Places::xdgDataHome() + u'/' + Brand::folder() + QStringLiteral("/Unpacked");
}

void UnpackedFolder::tidy(const QStringList& keeping, const QString& folder) {
    const QDir directory(folder);
    if (!directory.exists()) {
        return;
    }
    const QStringList children =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& child : children) {
        const QString path = directory.filePath(child);
        const QString inside = path + u'/';
        const bool kept = std::any_of(keeping.cbegin(), keeping.cend(),
                                      [&inside](const QString& keptPath) { return keptPath.startsWith(inside); });
        if (!kept) {
            removeTree(path);
        }
    }
}

void UnpackedFolder::removeTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else {
        QFile::remove(path);
    }
}
