/*
 * Gives the render tests their QML snippets, finds drawn objects by name and sends them mouse
 * input. A test builds an OffscreenWindow from a snippet, asks where an item lies and clicks
 * there. The two mouse calls run the event loop dry before they return, so what a click set off at
 * once can be checked next.
 */
#include "WelcomeScene.h"

#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>

namespace welcomescene {

QByteArray introduction() {
    return "NotchIntroduction { x: 36; y: 20 }";
}

QByteArray welcomePage() {
    return "WelcomePage { objectName: \"welcomePage\"; width: 392; height: 400; x: 34; y: 10 }";
}

QByteArray panel() {
    return "MacWelcomeView { objectName: \"welcomeView\" }";
}

NotchIntroductionModel* introductionModel(const OffscreenWindow& scene) {
    return qobject_cast<NotchIntroductionModel*>(scene.find("notchIntroduction"));
}

MacWelcomeFrame* frame(const OffscreenWindow& scene) {
    return qobject_cast<MacWelcomeFrame*>(scene.find("welcomeFrame"));
}

// A missing item gives an empty rectangle, whose centre is the window's corner, so a click on a
// misspelt name lands there.
QRectF placed(const OffscreenWindow& scene, const char* objectName) {
    auto* item = qobject_cast<QQuickItem*>(scene.find(objectName));
    if (!item) {
        return {};
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

namespace {

// The held buttons are those after the event: the left one on a press, none on a release.
void sendMouse(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
}

}  // namespace

void pointerTo(OffscreenWindow& scene, QPointF at) {
    sendMouse(scene.window(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    testsupport::drainEvents();
}

// The pointer moves there first, so hovering starts before the press, as with a real mouse.
void clickAt(OffscreenWindow& scene, QPointF at) {
    pointerTo(scene, at);
    sendMouse(scene.window(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(scene.window(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    testsupport::drainEvents();
}

}  // namespace welcomescene
