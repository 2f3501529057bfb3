/*
 * Draws a title filled with a slanted gradient that sweeps from left to right and starts over. The
 * phase comes from the clock's time rather than a running count, so late ticks and pauses cause no
 * drift. Pausing, visibility and window changes all lead to retick, which decides whether the
 * ticker runs; each tick stores the phase that paint then uses.
 */
#include "HelvaneUI/welcome/ShimmerTitle.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr std::chrono::milliseconds shimmerStep{34};
constexpr double sweepSeconds = 2.6;

}  // namespace

ShimmerTitle::ShimmerTitle(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    phase_ = phaseAt(platform::Clock::shared().now());
}

void ShimmerTitle::setText(const QString& text) {
    if (text_ == text) {
        return;
    }
    text_ = text;
    const QFontMetricsF metrics(font());
    // Rounded up so that a fractional width or height is not cut off.
    setImplicitSize(std::ceil(metrics.horizontalAdvance(text_)), std::ceil(metrics.height()));
    emit textChanged();
    update();
}

void ShimmerTitle::setPaused(bool paused) {
    if (paused_ != paused) {
        paused_ = paused;
        emit pausedChanged();
        retick();
    }
}

double ShimmerTitle::phaseAt(const QDateTime& time) {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const double seconds = double(reference.msecsTo(time)) / 1000.0;
    double within = std::fmod(seconds, sweepSeconds);
    // fmod keeps the sign of the time: 0.6 s before the reference gives -0.6, which becomes 2.0.
    if (within < 0) {
        within += sweepSeconds;
    }
    // Runs from -0.3 to just under 1.35; 1.3 s into a sweep it is 0.5 * 1.65 - 0.3 = 0.525.
    return within / sweepSeconds * 1.65 - 0.3;
}

QFont ShimmerTitle::font() {
    QFont font = Fonts::font(38, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1.6);
    return font;
}

QGradientStops ShimmerTitle::stops() {
    return {{0.0, QColor(133, 154, 146)},
            {1.0 / 3, QColor(255, 255, 255)},
            {2.0 / 3, QColor(186, 241, 220)},
            {1.0, QColor(135, 149, 142)}};
}

void ShimmerTitle::paint(QPainter* painter) {
    const QRectF bounds = boundingRect();
    // At phase 0.5 the gradient runs from 0.16 to 0.84 of the width; the end colours fill whatever
    // lies beyond.
    QLinearGradient gradient(
        QPointF(bounds.left() + (phase_ - 0.34) * bounds.width(), bounds.top() + 0.85 * bounds.height()),
        QPointF(bounds.left() + (phase_ + 0.34) * bounds.width(), bounds.top() + 0.15 * bounds.height()));
    gradient.setStops(stops());
    const QFont face = font();
    QPainterPath path;
    // addText places the baseline, so the ascent brings the top of the text to the item's top.
    path.addText(QPointF(0, QFontMetricsF(face).ascent()), face, text_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, gradient);
}

void ShimmerTitle::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        retick();
    }
}

void ShimmerTitle::retick() {
    // The old ticker goes first, so repeated calls never leave two running.
    ticking_.cancel();
    if (!paused_ && window() && isVisible()) {
        ticking_ = platform::Clock::shared().every(shimmerStep, this, [this] { step(); });
    }
}

void ShimmerTitle::step() {
    const double next = phaseAt(platform::Clock::shared().now());
    if (next != phase_) {
        phase_ = next;
        emit phaseChanged();
        update();
    }
}
