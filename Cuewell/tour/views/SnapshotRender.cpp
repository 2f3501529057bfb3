#include "Cuewell/tour/views/SnapshotRender.h"

#include "Cuewell/tour/SnapshotSamples.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "Platform/clock/Clock.h"
#include "Platform/images/PictureFile.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace Snapshots {

namespace {

QSize pointsOf(const QQuickItem& item, const Framing& framing) {
    const QSizeF size =
        framing.kind == Framing::Kind::notch ? framing.size : QSizeF(item.implicitWidth(), item.implicitHeight());
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))).expandedTo(QSize(1, 1));
}

// Qt Quick's layouts keep their children where they were when a child's
// height changes but the layout's own size does not: a wrapped text that
// took four lines at its first, narrower width keeps its room for four.
// Every layout places its children again before the picture is taken.
void placeLayoutsAgain(QQuickItem& item) {
    if (item.inherits("QQuickLayout")) {
        item.polish();
    }
    for (QQuickItem* child : item.childItems()) {
        placeLayoutsAgain(*child);
    }
}

}  // namespace

QCoro::Task<bool> render(QQmlEngine& engine, View view, QString name, QString folder) {
    auto window = std::make_unique<QQuickWindow>();
    WindowEnvironment* environment = WindowEnvironment::of(window.get());
    environment->setStaticRender(true);
    if (view.framing.kind != Framing::Kind::asIs) {
        environment->setThemed(true);
        window->setColor(samples::backdrop());
    }
    if (view.framing.kind == Framing::Kind::prompter) {
        environment->setColorScheme(WindowEnvironment::ColorScheme::dark);
    }
    QQmlComponent component(&engine, view.source, QQmlComponent::PreferSynchronous);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(view.properties)));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        co_return false;
    }
    item->setParentItem(window->contentItem());
    const QSize points = pointsOf(*item, view.framing);
    window->resize(points);
    window->contentItem()->setSize(points);
    item->setSize(points);
    co_await platform::Clock::shared().sleep(settling);
    placeLayoutsAgain(*item);
    const QImage picture = window->grabWindow();
    // The scene goes before its window.
    item.reset();
    const QString file = name + u".png"_s;
    if (picture.isNull() ||
        !platform::writePicture(picture, QDir(folder).filePath(file), "PNG", platform::Readers::asTheUmaskLets)) {
        co_return false;
    }
    std::printf("wrote %s\n", qPrintable(file));
    std::fflush(stdout);
    co_return true;
}

}  // namespace Snapshots
