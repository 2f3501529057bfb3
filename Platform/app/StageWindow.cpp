/*
 * Shows a QML scene as a borderless stage over one screen and turns key presses into the next,
 * back and end signals. The constructor sets the flags and loads the scene; open() creates the
 * native window, puts its hints on and shows it. Both open() and fadeOut() go through one fade
 * state, which a 16 ms timer advances until its end. A key press passes the repeat tracker first,
 * then pressOf(), and one the stage has no use for goes to the view's own handler.
 */
#include "Platform/app/StageWindow.h"

#include "Platform/app/X11Desktop.h"

#include <QKeyEvent>
#include <QQmlError>
#include <QScreen>

#include <algorithm>

namespace platform {

// The repeat flag counts only after the key is known to be the stage's: a held Right gives next
// and then swallowed, while a held letter goes on each time.
StageWindow::Press StageWindow::pressOf(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // The keypad's keys (its Enter among them) are not the stage's.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        return Press::goesOn;
    }
    Press press = Press::goesOn;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        press = Press::next;
        break;
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        press = Press::back;
        break;
    case Qt::Key_Escape:
        press = Press::end;
        break;
    default:
        return Press::goesOn;
    }
    return autoRepeat ? Press::swallowed : press;
}

StageWindow::StageWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties, QScreen* screen,
                         Placement placement)
    : QQuickView(engine, nullptr), placement_(placement), geometry_(screen ? screen->geometry() : QRect()) {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    flags |= placement.behind ? Qt::WindowStaysOnBottomHint : Qt::WindowStaysOnTopHint;
    if (placement.unseen) {
        flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    }
    setFlags(flags);
    setColor(Qt::black);
    if (screen) {
        setScreen(screen);
    }
    setGeometry(geometry_);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setInitialProperties(properties);
    setSource(source);
    fadeTicks_.setTimerType(Qt::PreciseTimer);
    fadeTicks_.setInterval(16);
    connect(&fadeTicks_, &QTimer::timeout, this, &StageWindow::stepFade);
}

StageWindow::~StageWindow() = default;

void StageWindow::open() {
    // Transparent before it is mapped, so the fade starts from 0 and no opaque frame shows first.
    setOpacity(0);
    // The hints go on the window before it maps.
    create();
    X11Desktop::setEveryWorkspace(winId());
    setGeometry(geometry_);
    if (placement_.unseen) {
        // Not showFullScreen(), which also asks for the keyboard: an unseen
        // stage never takes it.
        setWindowStates(Qt::WindowFullScreen);
        setVisible(true);
    } else {
        // Shown and activated.
        showFullScreen();
    }
    fadeTo(placement_.unseen ? 0 : 1, {});
}

void StageWindow::fadeOut(std::function<void()> done) {
    fadeTo(0, std::move(done));
}

// A fade still running is replaced, and its callback is dropped without being called. The new fade
// takes the full time whatever distance is left: from 0.4 to 0 still lasts 350 ms.
void StageWindow::fadeTo(double opacity, std::function<void()> done) {
    // A new fade takes over from where the last one stood.
    fading_ = Fade{this->opacity(), opacity, {}, std::move(done)};
    fading_->since.start();
    fadeTicks_.start();
}

void StageWindow::stepFade() {
    if (!fading_) {
        fadeTicks_.stop();
        return;
    }
    // Capped at 1, so a late tick lands on the target: 175 ms into a fade from 0 to 1 the opacity
    // is 0.5, at 360 ms it is 1.
    const double part =
        std::min(1.0, double(fading_->since.nsecsElapsed()) / double(std::chrono::nanoseconds(fade).count()));
    setOpacity(fading_->from + (fading_->to - fading_->from) * part);
    if (part < 1.0) {
        return;
    }
    fadeTicks_.stop();
    // The callback is moved out and the state cleared before it runs, so it may start another
    // fade; clearing afterwards would wipe that one.
    const std::function<void()> done = std::move(fading_->done);
    fading_.reset();
    if (done) {
        done();
    }
}

QString StageWindow::loadErrors() const {
    QStringList lines;
    for (const QQmlError& error : errors()) {
        lines.append(error.toString());
    }
    return lines.join(u'\n');
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    const bool repeat = repeats_.isRepeat(event->key(), event->timestamp(), event->isAutoRepeat());
    switch (pressOf(event->key(), event->modifiers(), repeat)) {
    case Press::next:
        event->accept();
        emit next();
        return;
    case Press::back:
        event->accept();
        emit back();
        return;
    case Press::end:
        event->accept();
        emit end();
        return;
    case Press::swallowed:
        event->accept();
        return;
    case Press::goesOn:
        break;
    }
    QQuickView::keyPressEvent(event);
}

void StageWindow::keyReleaseEvent(QKeyEvent* event) {
    repeats_.released(event->key(), event->timestamp());
    QQuickView::keyReleaseEvent(event);
}

}  // namespace platform
