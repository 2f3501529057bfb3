#include "Cuewell/tour/views/Snapshots.h"

#include "Cuewell/tour/SnapshotPlan.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace Snapshots {

namespace {

const QUrl markSource(u"qrc:/qt/qml/Cuewell/settings/views/AppMark.qml"_s);

// The mark in a never shown window of `pixels` × `pixels` device pixels, the
// margin around it left transparent; a null image when nothing was drawn.
QImage drawnMark(QQmlComponent& mark, int pixels) {
    QQuickWindow window;
    window.setColor(Qt::transparent);
    // The picture has exactly `pixels` pixels whatever the screen's scale.
    const double side = pixels / window.devicePixelRatio();
    window.resize(QSize(qRound(side), qRound(side)));
    const double size = markShare * side;
    const std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(mark.createWithInitialProperties({{u"size"_s, size}})));
    if (!item) {
        return {};
    }
    item->setParentItem(window.contentItem());
    item->setPosition({(side - size) / 2, (side - size) / 2});
    QImage picture = window.grabWindow();
    if (picture.size() != QSize(pixels, pixels)) {
        return {};
    }
    return picture;
}

}  // namespace

void appIcon(const QString& folder) {
    const QDir into(folder);
    into.mkpath(u"."_s);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent mark(&engine, markSource, QQmlComponent::PreferSynchronous);
    for (const IconPicture& icon : iconTable()) {
        const QImage picture = drawnMark(mark, icon.pixels());
        if (!picture.isNull()) {
            picture.save(into.filePath(icon.fileName()), "PNG");
        }
    }
}

}  // namespace Snapshots
