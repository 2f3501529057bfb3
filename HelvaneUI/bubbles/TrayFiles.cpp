/*
 * Decides how a tray file is shown from its extension, and moves files in and out of the tray by
 * drag and drop. For a drag out, dragData builds a map from MIME type to text and carry turns it
 * into a system drag. For a drop, singleFiles splits the addresses into separate one-file lists.
 */
#include "HelvaneUI/bubbles/TrayFiles.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/FileThumbModel.h"

#include <QDrag>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QSet>

namespace {

// "/a/Photo.JPG" gives "jpg" and "x.tar.gz" gives "gz". A name without a dot gives an empty
// string, which icon maps to the folder symbol.
QString extensionOf(const QString& path) {
    const QString name = FileThumbModel::nameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

}  // namespace

bool TrayFiles::isImage(const QString& path) {
    static const QSet<QString> pictures{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                        QStringLiteral("gif"), QStringLiteral("heic"), QStringLiteral("webp"),
                                        QStringLiteral("tiff")};
    return pictures.contains(extensionOf(path));
}

QString TrayFiles::icon(const QString& path) {
    static const QHash<QString, QString> symbols{
        {QStringLiteral("mp4"), symbolName("play.fill")}, {QStringLiteral("mov"), symbolName("play.fill")},
        {QStringLiteral("m4v"), symbolName("play.fill")}, {QStringLiteral("pdf"), symbolName("doc.richtext")},
        {QStringLiteral("mp3"), symbolName("waveform")},  {QStringLiteral("wav"), symbolName("waveform")},
        {QStringLiteral("m4a"), symbolName("waveform")},  {QStringLiteral("zip"), symbolName("doc.zipper")},
        {QString(), symbolName("folder.fill")},
    };
    // An extension missing from the table gets the plain document symbol.
    return symbols.value(extensionOf(path), symbolName("doc.fill"));
}

QVariantMap TrayFiles::dragData(const QString& path) {
    // Full encoding writes a blank as %20, so the address stays valid in a URI list.
    return {{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}};
}

void TrayFiles::carry(QQuickItem* from, const QVariantMap& data) {
    // Queued because exec blocks until the drag ends, which would otherwise hold up the handler
    // that called this. The data is captured by copy to outlive the call, and with the item as
    // context Qt drops the call if the item is destroyed first.
    QMetaObject::invokeMethod(
        from,
        [from, data] {
            auto* carried = new QMimeData;
            for (auto entry = data.begin(); entry != data.end(); ++entry) {
                carried->setData(entry.key(), entry.value().toString().toUtf8());
            }
            QDrag drag(from);
            // The drag takes ownership of the MIME data, so it is not deleted here.
            drag.setMimeData(carried);
            drag.exec(Qt::CopyAction);
        },
        Qt::QueuedConnection);
}

QVariant TrayFiles::readNow(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the picture, so a photo taken sideways is shown upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    return picture.isNull() ? QVariant() : QVariant(picture);
}

QVariantList TrayFiles::singleFiles(const QList<QUrl>& urls) {
    QVariantList single;
    for (const QUrl& url : urls) {
        // Web addresses and other non-local ones are left out, so the result can be shorter than
        // the drop, or empty.
        if (url.isLocalFile()) {
            single.append(QVariant::fromValue(QList<QUrl>{url}));
        }
    }
    return single;
}
