/*
 * Draws the application's mark once for each row of the icon table and writes each drawing as a
 * PNG file. `appIcon` compiles the mark's QML component once and passes it to `drawnMark` for each
 * size in turn. A null image or a failed write puts that file's name in the returned list, and the
 * loop goes on with the next size.
 */
#include "Cuewell/tour/views/Snapshots.h"

#include "Cuewell/tour/SnapshotPlan.h"
#include "Platform/images/PictureFile.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

using namespace Qt::StringLiterals;

namespace Snapshots {

namespace {

const QUrl markSource(u"qrc:/qt/qml/Cuewell/settings/views/AppMark.qml"_s);

// The mark drawn by Qt Quick's software renderer straight into a
// transparent image of `pixels` × `pixels` pixels, at scale 1 whatever the
// screen's; a null image when it could not be drawn.
QImage drawnMark(QQmlComponent& mark, int pixels) {
    // The declaration order matters: locals are destroyed in reverse, so the item goes before the
    // window it hangs in, and the window before the control it was built on.
    QQuickRenderControl control;
    QQuickWindow window(&control);
    // An image can serve as the render target only under the software renderer; with another
    // graphics API the result is null and the file counts as missed.
    const QSGRendererInterface* renderer = window.rendererInterface();
    if (renderer == nullptr || renderer->graphicsApi() != QSGRendererInterface::Software) {
        return {};
    }
    window.setColor(Qt::transparent);
    window.resize(pixels, pixels);
    window.contentItem()->setSize(QSizeF(pixels, pixels));
    const double size = markShare * pixels;
    const std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(mark.createWithInitialProperties({{u"size"_s, size}})));
    if (!item) {
        return {};
    }
    item->setParentItem(window.contentItem());
    item->setPosition({(pixels - size) / 2, (pixels - size) / 2});
    // A new QImage holds undefined pixels, so it is cleared before it is drawn on.
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&picture));
    // Polishing settles the items' layout before the sync copies it into the scene graph, which
    // the render then draws.
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
    return picture;
}

}  // namespace

QStringList appIcon(const QString& folder) {
    const QDir into(folder);
    into.mkpath(u"."_s);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent mark(&engine, markSource, QQmlComponent::PreferSynchronous);
    QStringList missed;
    for (const IconPicture& icon : iconTable()) {
        const QImage picture = drawnMark(mark, icon.pixels());
        if (picture.isNull() || !platform::writePicture(picture, into.filePath(icon.fileName()), "PNG",
                                                        platform::Readers::asTheUmaskLets)) {
            missed << icon.fileName();
        }
    }
    return missed;
}

}  // namespace Snapshots
