#include "HelvaneUI/shell/OrbGlide.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/HomeOrbSlot.h"

#include <algorithm>

namespace {

// Half the side of the clip of an orb that nothing cuts: far beyond any
// screen, also most of the way along a glide toward a slot that is cut.
constexpr double orbUncutReach = 100000;

QPointF between(QPointF from, QPointF to, double progress) {
    return from + (to - from) * progress;
}

// The part of `open` inside `cut`; with nothing in common, an empty rectangle
// on the edge of `cut`, where the slot went out of sight.
QRectF orbOpenPart(const QRectF& open, const QRectF& cut) {
    const double left = std::clamp(open.left(), cut.left(), cut.right());
    const double top = std::clamp(open.top(), cut.top(), cut.bottom());
    const double right = std::clamp(open.right(), left, std::max(left, cut.right()));
    const double bottom = std::clamp(open.bottom(), top, std::max(top, cut.bottom()));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF between(const QRectF& from, const QRectF& to, double progress) {
    return QRectF(between(from.topLeft(), to.topLeft(), progress),
                  between(from.bottomRight(), to.bottomRight(), progress));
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

QRectF OrbGlide::clip() const {
    if (moving_) {
        return movingFromClip_;
    }
    return between(fromClip_, targetClip_, progress_);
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
    movingFromClip_ = clip();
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
            fromClip_ = movingFromClip_;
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
    letGo(watched_);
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
                 << connect(item, &QQuickItem::clipChanged, this, &OrbGlide::measure)
                 << connect(item, &QQuickItem::parentChanged, this, &OrbGlide::follow);
    }
    measure();
}

void OrbGlide::measure() {
    if (!slot_ || !within_) {
        return;
    }
    const QPointF target = within_->mapFromItem(slot_, QPointF(slot_->width() / 2, slot_->height() / 2));
    const QRectF open = openArea();
    if (target == target_ && open == targetClip_) {
        return;
    }
    target_ = target;
    targetClip_ = open;
    if (!moving_) {
        emit shownChanged();
    }
}

// What the clipping items above the slot leave open, up to the first item
// that also holds `within` (whose clip cuts the orb as it is).
QRectF OrbGlide::openArea() const {
    QRectF open(-orbUncutReach, -orbUncutReach, 2 * orbUncutReach, 2 * orbUncutReach);
    for (QQuickItem* item = slot_->parentItem(); item && !item->isAncestorOf(within_) && item != within_;
         item = item->parentItem()) {
        if (item->clip()) {
            open = orbOpenPart(open, within_->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height())));
        }
    }
    return open;
}
