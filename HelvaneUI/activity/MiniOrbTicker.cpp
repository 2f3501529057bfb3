/*
 * Ties an item to its window's timeline while it can be seen. Changes of pause, visibility, scene
 * or window all end in reconsider, which compares the wanted timeline with the held one and
 * switches when they differ. From then on the time arrives through the ticked signal into
 * setSeconds.
 */
#include "HelvaneUI/activity/MiniOrbTicker.h"

#include "HelvaneUI/activity/MiniOrbTimeline.h"

#include <QQuickWindow>

MiniOrbTicker::MiniOrbTicker(QQuickItem* parent) : QQuickItem(parent), seconds_(MiniOrbTimeline::secondsNow()) {}

MiniOrbTicker::~MiniOrbTicker() {
    if (timeline_) {
        timeline_->leave(this);
    }
}

void MiniOrbTicker::setPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    emit pausedChanged();
    reconsider();
}

void MiniOrbTicker::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        follow(value.window);
    } else if (change == ItemVisibleHasChanged) {
        reconsider();
    }
}

void MiniOrbTicker::follow(QQuickWindow* window) {
    // The old window's signal has to go first, or its showing and hiding would still call
    // reconsider after the item has moved.
    QObject::disconnect(windowShown_);
    window_ = window;
    if (window) {
        windowShown_ = connect(window, &QWindow::visibleChanged, this, &MiniOrbTicker::reconsider);
    }
    reconsider();
}

void MiniOrbTicker::reconsider() {
    QQuickWindow* window = window_.data();
    const bool wanted = !paused_ && isVisible() && window && window->isVisible();
    MiniOrbTimeline* next = wanted ? MiniOrbTimeline::of(window) : nullptr;
    if (next == timeline_) {
        return;
    }
    if (timeline_) {
        QObject::disconnect(ticks_);
        timeline_->leave(this);
    }
    timeline_ = next;
    if (next) {
        // Catches up at once, so a resumed item does not keep its old time until the first tick.
        setSeconds(MiniOrbTimeline::secondsNow());
        ticks_ = connect(next, &MiniOrbTimeline::ticked, this, &MiniOrbTicker::setSeconds);
        next->join(this);
    }
    emit liveChanged();
}

void MiniOrbTicker::setSeconds(double seconds) {
    if (seconds_ == seconds) {
        return;
    }
    seconds_ = seconds;
    emit secondsChanged();
}
