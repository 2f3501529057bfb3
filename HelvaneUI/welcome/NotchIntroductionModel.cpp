/*
 * Drives the notch preview: a click flips it open or closed, pointer moves turn the orb's gaze,
 * and an opening sets off a burst of dots. The burst runs on two pieces of scheduled work, a
 * repeating one that advances its progress and a single one that ends it. Its start time doubles
 * as the flag that a burst is running. Setters signal only on a real change.
 */
#include "HelvaneUI/welcome/NotchIntroductionModel.h"

#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/welcome/MacWelcomeModel.h"
#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// At most 30 steps a second.
constexpr std::chrono::milliseconds burstStep{34};
// The dots fan out and fade over this time; the burst ends a little later.
constexpr double burstSeconds = 0.48;
constexpr QSizeF notchOpen{118, 60};
constexpr QSizeF notchClosed{74, 38};

}  // namespace

NotchIntroductionModel::NotchIntroductionModel(QObject* parent)
    : QObject(parent), openShortcut_(MacWelcomeModel().openShortcut) {}

QString NotchIntroductionModel::caption() const {
    return welcometexts::notchCaption(expanded_, openShortcut_);
}

QString NotchIntroductionModel::accessibleName() const {
    return welcometexts::notchPreviewName(expanded_);
}

QString NotchIntroductionModel::openedLabel() const {
    return welcometexts::notchOpened();
}

QSizeF NotchIntroductionModel::notchFrame() const {
    return expanded_ ? notchOpen : notchClosed;
}

void NotchIntroductionModel::setReduceMotion(bool reduce) {
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        emit reduceMotionChanged();
    }
}

// The caption contains the shortcut, so one signal serves both properties.
void NotchIntroductionModel::setOpenShortcut(const QString& shortcut) {
    if (openShortcut_ != shortcut) {
        openShortcut_ = shortcut;
        emit captionChanged();
    }
}

Motion NotchIntroductionModel::openMotion() const {
    return reduceMotion_ ? Motion::none() : ShellMotion::curve();
}

Motion NotchIntroductionModel::gazeMotion() const {
    return reduceMotion_ ? Motion::none() : Motion::easeOut(0.16);
}

Motion NotchIntroductionModel::handFade() const {
    return reduceMotion_ ? motioncontext::reducedAnimation() : ShellMotion::curve();
}

// The state flips before the signals go out, so listeners read the new caption and frame. Closing
// leaves a running burst to its own end.
void NotchIntroductionModel::toggle() {
    expanded_ = !expanded_;
    emit expandedChanged();
    emit captionChanged();
    if (expanded_ && !reduceMotion_) {
        startBurst();
    }
}

void NotchIntroductionModel::pointerAt(double x, double y) {
    if (!reduceMotion_) {
        setGaze(gazeFor(QPointF(x, y)));
    }
}

void NotchIntroductionModel::pointerLeft() {
    if (!reduceMotion_) {
        setGaze(QPointF(0, 0));
    }
}

// The gaze is the distance from a rest point at x 124, y 16, scaled down and clamped. A pointer at
// (160, 38) gives (36 / 18, 22 / 11) = (2, 2); at the right edge 124 / 18 is cut to 3.5.
QPointF NotchIntroductionModel::gazeFor(QPointF pointer) {
    const double centre = boxSize.width() / 2;
    return QPointF(std::clamp((pointer.x() - centre) / 18, -3.5, 3.5), std::clamp((pointer.y() - 16) / 11, -2.5, 2.5));
}

QList<BurstDot> NotchIntroductionModel::burstDots(double t) {
    const double opacity = std::max((1 - t) * 0.74, 0.0);
    QList<BurstDot> dots;
    for (int i = 0; i < 12; ++i) {
        // Twelve dots stand 30 degrees apart. Their radius starts at 14 and grows to 32, 36 or 40
        // at t = 1, depending on i % 3.
        const double angle = i * M_PI / 6;
        const double radius = t * (18 + 4 * (i % 3)) + 14;
        const double side = i % 3 == 0 ? 2.2 : 1.3;
        // The absolute sine folds the circle's upper half down, so no dot starts above y 15. The
        // point is the dot's top-left corner, not its centre.
        const QPointF origin(boxSize.width() / 2 + std::cos(angle) * radius, std::abs(std::sin(angle)) * radius + 15);
        dots.append(BurstDot{QRectF(origin, QSizeF(side, side)), opacity});
    }
    return dots;
}

void NotchIntroductionModel::setGaze(QPointF gaze) {
    if (gaze_ != gaze) {
        gaze_ = gaze;
        emit gazeChanged();
    }
}

void NotchIntroductionModel::startBurst() {
    // Without cancelling, the end of an earlier burst would cut the new one short.
    ticking_.cancel();
    ending_.cancel();
    platform::Clock& clock = platform::Clock::shared();
    pulse_ = clock.uptime();
    burstProgress_ = 0;
    emit burstChanged();
    ticking_ = clock.every(burstStep, this, [this] { stepBurst(); });
    ending_ = clock.after(burstLength, this, [this] { endBurst(); });
}

void NotchIntroductionModel::stepBurst() {
    if (!pulse_) {
        return;
    }
    // Progress comes from elapsed time, not from counted ticks, so a late tick does not slow the
    // burst: 0.12 s gives 0.25, and from 0.48 s on it stays at 1.
    const double elapsed = std::chrono::duration<double>(platform::Clock::shared().uptime() - *pulse_).count();
    const double progress = std::min(elapsed / burstSeconds, 1.0);
    if (progress != burstProgress_) {
        burstProgress_ = progress;
        emit burstChanged();
    }
}

void NotchIntroductionModel::endBurst() {
    ticking_.cancel();
    // Clearing the start turns pulsing off, and must precede the signal that makes listeners read
    // it.
    pulse_.reset();
    burstProgress_ = 0;
    emit burstChanged();
}
