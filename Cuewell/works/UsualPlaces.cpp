/*
 * Builds the list of folders to search from the home folder's direct children, read from disk on
 * each call. Children with a fixed left-out name, or used by the desktop for pictures, music or
 * films, are dropped; the rest keep name order. Paths are cleaned on both sides of that
 * comparison, because it compares strings.
 */
#include "Cuewell/works/UsualPlaces.h"

#include "Platform/places/Places.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const QSet<QString>& UsualPlaces::leftOut() {
    static const QSet<QString> names{
        QStringLiteral("Library"),  QStringLiteral("Movies"), QStringLiteral("Music"),
        QStringLiteral("Pictures"), QStringLiteral("Public"), QStringLiteral("Applications"),
    };
    return names;
}

QString UsualPlaces::iCloudDrive() {
    return QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs");
}

QStringList UsualPlaces::list() {
    const QString home = platform::Places::userHome();
    // The desktop's own names for the picture, music and video folders
    // (which may be translated) are left out like the fixed names.
    QSet<QString> mediaFolders;
    for (const auto location :
         {QStandardPaths::PicturesLocation, QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty()) {
            mediaFolders.insert(QDir::cleanPath(folder));
        }
    }

    QStringList places;
    const QDir homeFolder(home);
    // Without QDir::Hidden dot folders stay out, and NoSymLinks keeps a linked folder from leading
    // outside home or to a place already listed.
    const auto children = homeFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& child : children) {
        if (leftOut().contains(child.fileName()) || mediaFolders.contains(QDir::cleanPath(child.filePath()))) {
            continue;
        }
        places.append(QDir::cleanPath(child.filePath()));
    }
    // The loop sees only direct children of home, so this deeper folder has to be added on its own
    // and cannot appear twice.
    const QString drive = QDir::cleanPath(home + u'/' + iCloudDrive());
    const QFileInfo driveInfo(drive);
    if (driveInfo.isDir() && !driveInfo.isSymLink()) {
        places.prepend(drive);
    }
    return places;
}
