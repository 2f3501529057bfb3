/*
 * Describes a file by symbol and name and swaps in a thumbnail when one arrives. Changes to path,
 * size or live, and the end of QML setup, all lead to ask(), which drops the outstanding ticket
 * and requests anew if it can. The answer returns through the shared thumbnailer's signal, where
 * ticket_ decides whether it belongs here.
 */
#include "HelvaneUI/projects/FileThumbModel.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "Platform/images/Thumbnailer.h"

#include <QHash>

FileThumbModel::FileThumbModel(QObject* parent) : QObject(parent) {
    connect(&platform::Thumbnailer::shared(), &platform::Thumbnailer::made, this,
            [this](quint64 ticket, const QImage& picture) {
                // The thumbnailer is shared, so answers to other tiles arrive here too. A null
                // picture leaves the present picture or symbol standing.
                if (ticket != ticket_ || picture.isNull()) {
                    return;
                }
                picture_ = picture;
                emit pictureChanged();
            });
}

QString FileThumbModel::nameOf(const QString& path) {
    // "a/b.txt" gives "b.txt"; a trailing slash gives an empty name.
    return path.section(u'/', -1);
}

QString FileThumbModel::symbolFor(const QString& path) {
    static const QHash<QString, QString> symbols{
        {QStringLiteral("pdf"), symbolName("doc.richtext")},
        {QStringLiteral("png"), symbolName("photo")},
        {QStringLiteral("jpg"), symbolName("photo")},
        {QStringLiteral("jpeg"), symbolName("photo")},
        {QStringLiteral("heic"), symbolName("photo")},
        {QStringLiteral("gif"), symbolName("photo")},
        {QStringLiteral("mov"), symbolName("film")},
        {QStringLiteral("mp4"), symbolName("film")},
        {QStringLiteral("md"), symbolName("doc.text")},
        {QStringLiteral("txt"), symbolName("doc.text")},
        {QStringLiteral("swift"), symbolName("chevron.left.forwardslash.chevron.right")},
        {QStringLiteral("go"), symbolName("chevron.left.forwardslash.chevron.right")},
        {QStringLiteral("js"), symbolName("chevron.left.forwardslash.chevron.right")},
        {QStringLiteral("ts"), symbolName("chevron.left.forwardslash.chevron.right")},
        {QStringLiteral("py"), symbolName("chevron.left.forwardslash.chevron.right")},
    };
    const QString name = nameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        return symbolName("folder");
    }
    // "Report.PDF" looks up "pdf"; "a.tar.gz" looks up "gz", which is not listed and takes the
    // plain "doc" symbol.
    return symbols.value(name.mid(dot + 1).toLower(), symbolName("doc"));
}

void FileThumbModel::setPath(const QString& path) {
    if (path_ == path) {
        return;
    }
    path_ = path;
    emit pathChanged();
    if (!picture_.isNull()) {
        // Cleared before asking, so that the old file's picture does not stand under the new name.
        // setSize() keeps the picture, since it still shows the right file.
        picture_ = QImage();
        emit pictureChanged();
    }
    ask();
}

void FileThumbModel::setSize(QSizeF size) {
    if (size_ == size) {
        return;
    }
    size_ = size;
    emit sizeChanged();
    ask();
}

void FileThumbModel::setLive(bool live) {
    if (live_ == live) {
        return;
    }
    live_ = live;
    emit liveChanged();
    ask();
}

void FileThumbModel::componentComplete() {
    // QML sets the properties one by one; holding back until now avoids requests for half-set
    // tiles.
    complete_ = true;
    ask();
}

void FileThumbModel::ask() {
    // An answer still on its way is for another path or size.
    ticket_ = 0;
    if (!complete_ || !live_ || path_.isEmpty() || size_.isEmpty()) {
        return;
    }
    ticket_ = platform::Thumbnailer::shared().request(path_, (size_ * 2).toSize());
}
