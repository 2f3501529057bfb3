/*
 * Shows a QML scene in a window of fixed size with its own key commands. The constructor sets up
 * the view, loads the source and registers Ctrl+W; open() then fades the window in by way of
 * bringForward(), which also serves a window already open. event() announces a close and tries the
 * commands before the view sees a key press.
 */
#include "Platform/app/KeyedWindow.h"

#include <QEvent>
#include <QKeyEvent>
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
    // Has to come before setSource(), which creates the root object with these values.
    setInitialProperties(properties);
    setSource(source);
    addCommand(Qt::CTRL | Qt::Key_W, [this] { close(); });
}

void KeyedWindow::addCommand(QKeyCombination keys, std::function<void()> command) {
    commands_.append({keys, std::move(command)});
}

void KeyedWindow::centre() {
    if (QScreen* home = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(home->availableGeometry().center());
        setPosition(frame.topLeft());
    }
}

void KeyedWindow::open() {
    // Made transparent before it is shown, so the full picture does not flash up ahead of the
    // fade.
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
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Dropping the keypad flag lets keypad keys match too. The other modifiers must match
        // exactly, so Ctrl+Shift+W does not close the window.
        const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        for (const auto& [keys, command] : std::as_const(commands_)) {
            // When two commands share the same keys, the one added first runs and the other is not
            // reached.
            if (keys == pressed) {
                event->accept();
                // The command may close the window: a copy runs.
                const std::function<void()> run = command;
                run();
                return true;
            }
        }
    }
    return QQuickView::event(event);
}

}  // namespace platform
