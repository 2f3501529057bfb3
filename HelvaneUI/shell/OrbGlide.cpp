#include "HelvaneUI/shell/OrbGlide.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneUI/shell/HomeOrbSlot.h"

#include <algorithm>

namespace {

QPointF between(QPointF from, QPointF to, double progress) {
    return from + (to - from) * progress;
}

}  // namespace

OrbGlide::OrbGlide(QObject* parent) : QObject(parent) {}

void OrbGlide::setName(const QString& name) {
    if (name == name_) {
        return;
    }
    beginMove();
    name_ = name;
    emit inputsChanged();
}

void OrbGlide::setSlotItem(QQuickItem* slot) {
    if (slot == slot_) {
        return;
    }
    beginMove();
    slot_ = slot;
    follow();
    emit inputsChanged();
}

void OrbGlide::setWithin(QQuickItem* within) {
    if (within == within_) {
        return;
    }
    within_ = within;
    follow();
    emit inputsChanged();
}

void OrbGlide::setSlotScale(double scale) {
    if (scale == slotScale_) {
        return;
    }
    beginMove();
    slotScale_ = scale;
    emit inputsChanged();
}

void OrbGlide::setStaticRender(bool still) {
    if (still == isStaticRender_) {
        return;
    }
    isStaticRender_ = still;
    followMotion();
}

void OrbGlide::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_) {
        return;
    }
    reduceMotion_ = reduce;
    followMotion();
}

bool OrbGlide::glides() const {
    return HomeOrbSlot::glides(isStaticRender_, reduceMotion_);
}

// Where motion stops, a glide on its way ends on its slot at once.
void OrbGlide::followMotion() {
    if (!glides()) {
        progress_ = 1;
    }
    emit inputsChanged();
    emit shownChanged();
}

void OrbGlide::setProgress(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    if (!glides()) {
        progress = 1;
    }
    if (progress == progress_) {
        return;
    }
    progress_ = progress;
    emit shownChanged();
}

QPointF OrbGlide::centre() const {
    if (moving_) {
        return movingFrom_;
    }
    return between(from_, target_, progress_);
}

double OrbGlide::scale() const {
    if (moving_) {
        return movingFromScale_;
    }
    return fromScale_ + (slotScale_ - fromScale_) * progress_;
}

// The orb stays where it stood until the move's inputs have all come in.
void OrbGlide::beginMove() {
    requireGuiThread(this, "OrbGlide");
    if (moving_) {
        return;
    }
    movingFrom_ = centre();
    movingFromScale_ = scale();
    moving_ = true;
    QMetaObject::invokeMethod(this, &OrbGlide::settle, Qt::QueuedConnection);
}

void OrbGlide::settle() {
    moving_ = false;
    if (name_ != settledName_) {
        const bool glide = glides() && placed_ && !settledName_.isEmpty() && !name_.isEmpty();
        settledName_ = name_;
        placed_ = !name_.isEmpty();
        if (glide) {
            from_ = movingFrom_;
            fromScale_ = movingFromScale_;
            progress_ = 0;
            emit shownChanged();
            emit glideStarted();
            return;
        }
        progress_ = 1;
    }
    emit shownChanged();
}

// Every item between the slot and the top of its scene, and between
// `within` and the top, moves the slot's centre when it moves or changes
// its size or parent.
void OrbGlide::follow() {
    for (const QMetaObject::Connection& connection : std::as_const(watched_)) {
        disconnect(connection);
    }
    watched_.clear();
    // The two chains meet below the top: their shared items are watched
    // once.
    QList<QQuickItem*> items;
    for (QQuickItem* from : {slot_.data(), within_.data()}) {
        for (QQuickItem* item = from; item && !items.contains(item); item = item->parentItem()) {
            items << item;
        }
    }
    for (QQuickItem* item : std::as_const(items)) {
        watched_ << connect(item, &QQuickItem::xChanged, this, &OrbGlide::measure)
                 << connect(item, &QQuickItem::yChanged, this, &OrbGlide::measure)
                 << connect(item, &QQuickItem::widthChanged, this, &OrbGlide::measure)
                 << connect(item, &QQuickItem::heightChanged, this, &OrbGlide::measure)
                 << connect(item, &QQuickItem::parentChanged, this, &OrbGlide::follow);
    }
    measure();
}

void OrbGlide::measure() {
    if (!slot_ || !within_) {
        return;
    }
    const QPointF target = within_->mapFromItem(slot_, QPointF(slot_->width() / 2, slot_->height() / 2));
    if (target == target_) {
        return;
    }
    target_ = target;
    if (!moving_) {
        emit shownChanged();
    }
}
