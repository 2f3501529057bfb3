#include "Platform/app/KeyedWindow.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QQmlError>
#include <QScreen>

namespace platform {

KeyedWindow::KeyedWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties, const Look& look)
    : QQuickView(engine, nullptr) {
    setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint);
    setTitle(look.title);
    setColor(look.background);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(look.size);
    setMaximumSize(look.size);
    resize(look.size);
    setInitialProperties(properties);
    setSource(source);
}

void KeyedWindow::centre() {
    if (QScreen* home = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(home->availableGeometry().center());
        setPosition(frame.topLeft());
    }
}

void KeyedWindow::open() {
    setOpacity(0);
    bringForward();
    auto* fade = new QPropertyAnimation(this, "opacity", this);
    fade->setDuration(static_cast<int>(fadeIn.count()));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void KeyedWindow::bringForward() {
    // A minimised window comes back first: showing a window that is
    // already shown does nothing, and a desktop may refuse the activation
    // asked for below, which alone is what brings it back on some.
    if (windowStates().testFlag(Qt::WindowMinimized)) {
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    requestActivate();
}

QString KeyedWindow::loadErrors() const {
    QStringList lines;
    for (const QQmlError& error : errors()) {
        lines.append(error.toString());
    }
    return lines.join(u'\n');
}

bool KeyedWindow::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        emit aboutToClose();
    }
    return QQuickView::event(event);
}

}  // namespace platform
