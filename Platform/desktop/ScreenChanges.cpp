/*
 * Folds bursts of Qt's screen signals into a single changed signal. Every connection leads to
 * changing(), which queues one call on the event loop and ignores further signals until that call
 * runs.
 */
#include "Platform/desktop/ScreenChanges.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

ScreenChanges::ScreenChanges(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](const QScreen* screen) {
        follow(screen);
        changing();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenChanges::changing);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenChanges::changing);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        follow(screen);
    }
}

void ScreenChanges::follow(const QScreen* screen) {
    // A screen that goes takes its connection along.
    connect(screen, &QScreen::geometryChanged, this, &ScreenChanges::changing);
}

void ScreenChanges::changing() {
    if (due_) {
        return;
    }
    due_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a screen change that happens while a slot of changed
            // runs queues a new call and is not lost.
            due_ = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

}  // namespace platform
