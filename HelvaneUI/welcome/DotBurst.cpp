/*
 * Paints the white dots that NotchIntroductionModel::burstDots() places for the current progress,
 * each with its own opacity. The setters signal and schedule a repaint only when a value really
 * changes.
 */
#include "HelvaneUI/welcome/DotBurst.h"

#include "HelvaneUI/welcome/NotchIntroductionModel.h"

#include <QPainter>

DotBurst::DotBurst(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DotBurst::setProgress(double progress) {
    if (progress_ != progress) {
        progress_ = progress;
        emit progressChanged();
        update();
    }
}

void DotBurst::setActive(bool active) {
    if (active_ != active) {
        active_ = active;
        emit activeChanged();
        update();
    }
}

void DotBurst::paint(QPainter* painter) {
    if (!active_) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    // With a pen, each dot would get an outline and grow beyond its rectangle.
    painter->setPen(Qt::NoPen);
    for (const BurstDot& dot : NotchIntroductionModel::burstDots(progress_)) {
        QColor white(Qt::white);
        white.setAlphaF(float(dot.opacity));
        painter->setBrush(white);
        painter->drawEllipse(dot.rect);
    }
}
