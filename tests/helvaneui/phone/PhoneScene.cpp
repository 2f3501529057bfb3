/*
 * Finds items in an offscreen scene by object name, maps their rectangles to window coordinates
 * and sends left-button mouse events straight to the window. Lookups go two ways: through QObject
 * children, or by walking the visual tree of child items. A lookup for a single item records a
 * test failure when nothing matches and still returns null, so the caller keeps running and has to
 * cope with that.
 */
#include "PhoneScene.h"

#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace phonescene {

namespace {

void sendMouse(QQuickWindow* window, QEvent::Type type, QPointF at) {
    // A mouse event carries the buttons held after it happened, so a press reports the left button
    // and a release reports none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
    testsupport::drainEvents();
}

}  // namespace

OffscreenWindow::Look staticRender() {
    OffscreenWindow::Look look;
    look.isStatic = true;
    return look;
}

QQuickItem* within(QQuickItem* parent, const char* objectName) {
    auto* found = parent->findChild<QQuickItem*>(QString::fromLatin1(objectName));
    EXPECT_TRUE(found) << "no item " << objectName;
    return found;
}

QList<QQuickItem*> drawnUnder(QQuickItem* parent, const char* objectName) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == QLatin1String(objectName)) {
            found << child;
        }
        // A match goes in ahead of its own descendants, and the walk continues beneath it, so
        // nested items of one name are all found.
        found << drawnUnder(child, objectName);
    }
    return found;
}

QList<QQuickItem*> visibleNamed(const OffscreenWindow& scene, const char* objectName) {
    QList<QQuickItem*> visible;
    for (QQuickItem* found : drawnUnder(scene.window()->contentItem(), objectName)) {
        if (found->isVisible()) {
            visible << found;
        }
    }
    return visible;
}

QQuickItem* item(const OffscreenWindow& scene, const char* objectName) {
    auto* found = qobject_cast<QQuickItem*>(scene.find(objectName));
    EXPECT_TRUE(found) << "no item " << objectName;
    return found;
}

QRectF placed(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void press(QQuickWindow* window, QPointF at) {
    sendMouse(window, QEvent::MouseButtonPress, at);
}

void release(QQuickWindow* window, QPointF at) {
    sendMouse(window, QEvent::MouseButtonRelease, at);
}

void click(QQuickWindow* window, QPointF at) {
    press(window, at);
    release(window, at);
}

}  // namespace phonescene
