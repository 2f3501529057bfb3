/*
 * Builds a window from QML text and turns item positions into screen positions, so that the X
 * server's pointer can click and drag on them. A test calls open first, since it creates the view
 * and scene that the other helpers use, and then shows the window itself. Input and pictures go
 * through the desktop, while the waiting is done on the view.
 */
#include "ResultWindowScene.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QMouseEvent>
#include <QQmlComponent>

#include <optional>

using namespace Qt::StringLiterals;

void ResultWindowScene::open(const QByteArray& items, const QString& title, QSize size) {
    // A failed ASSERT leaves only this function, not the test that called it, so view and scene
    // may still be null afterwards.
    ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), u"xcb"_s);
    ASSERT_EQ(desktop.startWindowManager(), QString());
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    view = std::make_unique<QQuickView>(engine.get(), nullptr);
    view->setTitle(title);
    view->resize(size);
    view->setColor(Qt::black);
    WindowEnvironment::of(view.get())->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport HelvaneUI\nItem {\n" + items + "\n}\n", QUrl());
    root.reset(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    scene = qobject_cast<QQuickItem*>(root.get());
    // This sets only the visual parent; root still owns the scene.
    scene->setParentItem(view->contentItem());
    scene->setSize(QSizeF(size));
    // With the view as context, the count is raised on the view's thread even when the render
    // thread emits the signal, and the connection ends with the window.
    QObject::connect(view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { ++frames; });
}

void ResultWindowScene::TearDown() {
    // The scene and its models go before the window, and both before what
    // the host's callbacks write to.
    root.reset();
    view.reset();
}

QPoint ResultWindowScene::onScreen(QQuickItem* item, QPointF at) const {
    return view->mapToGlobal(item->mapToScene(at).toPoint());
}

QRect ResultWindowScene::placeOf(QQuickItem* item) const {
    return QRect(onScreen(item, QPointF(0, 0)), item->size().toSize());
}

void ResultWindowScene::clickOn(QQuickItem* item) {
    desktop.click(placeOf(item).center());
}

namespace {

// The pointer's place at the latest move a window got.
class LatestMove : public QObject {
public:
    std::optional<QPoint> at;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        }
        // Returning false passes the event on, so the items still get the move.
        return false;
    }
};

}  // namespace

void ResultWindowScene::moveHeldTo(QPoint at) {
    LatestMove seen;
    // Installed before the pointer moves, so the event cannot slip by unseen.
    view->installEventFilter(&seen);
    desktop.moveTo(at);
    EXPECT_TRUE(testsupport::runUntil([&] { return seen.at == at; })) << "the window never had the move";
    view->removeEventFilter(&seen);
}

bool ResultWindowScene::settle() {
    return resultgallery::settle(*view);
}

QImage ResultWindowScene::picture(const QString& name) {
    EXPECT_TRUE(settle());
    const QImage screen = desktop.picture();
    EXPECT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-results-window"_s, name)));
    return screen;
}
