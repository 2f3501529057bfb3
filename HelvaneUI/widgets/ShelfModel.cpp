/*
 * Keeps a copy of the host's shelf paths and turns it into rows for QML. A new context, a change
 * of visibility and the end of QML construction all lead to reload, which decides whether the host
 * is asked.
 */
#include "HelvaneUI/widgets/ShelfModel.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

ShelfModel::ShelfModel(QObject* parent) : QObject(parent) {}

void ShelfModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void ShelfModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

void ShelfModel::componentComplete() {
    complete_ = true;
    reload();
}

QString ShelfModel::heading() {
    return QCoreApplication::translate("ShelfModel", "Shelf");
}

QString ShelfModel::emptyText() {
    return QCoreApplication::translate("ShelfModel", "Drop files on the Files shelf to keep them here");
}

QString ShelfModel::nameOf(const QString& path) {
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is the name;
    // "/a/b.txt" gives "b.txt".
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QVariantList ShelfModel::files() const {
    QVariantList files;
    for (const QString& path : paths_) {
        files.append(QVariantMap{{u"path"_s, path}, {u"name"_s, nameOf(path)}});
    }
    return files;
}

void ShelfModel::open(const QString& path) const {
    // A copy: the host's call may give the widget another context.
    if (const CanvasProvider::PathAction openFile = context_.provider().openFile) {
        openFile(path);
    }
}

void ShelfModel::reload() {
    // Properties set while QML builds the object wait for componentComplete. Going off screen
    // keeps the last list.
    if (!complete_ || !shown_) {
        return;
    }
    const auto& shelf = context_.provider().shelf;
    QStringList paths = shelf ? shelf() : QStringList();
    // An unchanged list emits nothing, so bindings on the files are not evaluated again.
    if (paths != paths_) {
        paths_ = std::move(paths);
        emit filesChanged();
    }
}

QFont ShelfLooks::emptyFont() {
    return Fonts::font(12);
}

QFont ShelfLooks::nameFont() {
    return Fonts::font(10);
}
