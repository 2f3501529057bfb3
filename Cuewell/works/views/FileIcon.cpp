#include "Cuewell/works/views/FileIcon.h"

#include "Platform/files/WatchedFiles.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

using namespace Qt::StringLiterals;

FileIcon::FileIcon(QQuickItem* parent) : QQuickPaintedItem(parent), watch_(platform::WatchedFiles::shared()) {
    connect(watch_, &platform::WatchedFiles::changed, this, [this](const QString& path) {
        if (path == path_) {
            lookUp();
        }
    });
}

FileIcon::~FileIcon() {
    if (watch_) {
        watch_->unwatch(path_);
    }
}

void FileIcon::setPath(const QString& path) {
    if (path_ != path) {
        if (watch_) {
            watch_->unwatch(path_);
            watch_->watch(path);
        }
        path_ = path;
        lookUp();
        emit pathChanged();
    }
}

void FileIcon::setModified(const QDateTime& modified) {
    if (modified_ != modified) {
        modified_ = modified;
        // A file replaced under the same path may be of another type now.
        lookUp();
        emit modifiedChanged();
    }
}

void FileIcon::componentComplete() {
    QQuickPaintedItem::componentComplete();
    lookUp();
}

void FileIcon::lookUp() {
    // A view sets the path and the modification together: the type is
    // looked up once both are in.
    if (!isComponentComplete()) {
        return;
    }
    icon_ = path_.isEmpty() ? QIcon() : of(path_);
    update();
}

QStringList FileIcon::iconNames(const QString& path) {
    const QMimeDatabase database;
    const QMimeType type =
        QFileInfo(path).isDir() ? database.mimeTypeForName(u"inode/directory"_s) : database.mimeTypeForFile(path);
    QStringList names{type.iconName(), type.genericIconName(), u"text-x-generic"_s};
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

QIcon FileIcon::themed(const QString& name) {
    // A desktop that names no icon theme of its own (openbox, a bare X
    // session) leaves Qt looking only in "hicolor", which holds no icons of
    // file types; the system's default theme, which names the installed
    // theme it follows, is looked in after it. Qt keeps every theme it read
    // with the fallback it had then, and the toolkit's file dialog reads
    // them before any row is drawn, so they are read again once the
    // fallback is set.
    if (QIcon::fallbackThemeName() == u"hicolor") {
        QIcon::setFallbackThemeName(u"default"_s);
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
    }
    return QIcon::fromTheme(name);
}

QIcon FileIcon::of(const QString& path) {
    for (const QString& name : iconNames(path)) {
        if (QIcon icon = themed(name); !icon.isNull()) {
            return icon;
        }
    }
    return {};
}

void FileIcon::paint(QPainter* painter) {
    if (!icon_.isNull()) {
        icon_.paint(painter, boundingRect().toRect());
    }
}
