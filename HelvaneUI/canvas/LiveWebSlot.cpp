/*
 * Keeps one place in the window's line for web views in step with `wanted` and the item's window.
 * Both changes end in update(), which first gives up an outdated place, then asks for a new one.
 * The answer comes at once from ask() or later through the granted signal.
 */
#include "HelvaneUI/canvas/LiveWebSlot.h"

#include "Platform/web/WebEngine.h"
#include "Platform/web/WebViewSlots.h"

#include <QQuickWindow>

LiveWebSlot::LiveWebSlot(QQuickItem* parent) : QQuickItem(parent) {}

LiveWebSlot::~LiveWebSlot() {
    leave();
}

void LiveWebSlot::setWanted(bool wanted) {
    if (wanted_ == wanted) {
        return;
    }
    wanted_ = wanted;
    emit wantedChanged();
    update();
}

void LiveWebSlot::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        update();
    }
}

void LiveWebSlot::leave() {
    if (asked_) {
        platform::WebViewSlots& viewSlots = platform::WebViewSlots::of(asked_);
        disconnect(&viewSlots, &platform::WebViewSlots::granted, this, &LiveWebSlot::slotGranted);
        viewSlots.giveBack(this);
    }
    asked_ = nullptr;
}

// asked_ is the window whose line this item stands in. Moving from window A to B leaves A's line,
// then connects and asks in B.
void LiveWebSlot::update() {
    QQuickWindow* now = window();
    if (!wanted_ || now != asked_) {
        leave();
    }
    if (!wanted_ || !now || !platform::WebEngine::started()) {
        setGranted(false);
        return;
    }
    platform::WebViewSlots& viewSlots = platform::WebViewSlots::of(now);
    if (!asked_) {
        asked_ = now;
        connect(&viewSlots, &platform::WebViewSlots::granted, this, &LiveWebSlot::slotGranted);
    }
    setGranted(viewSlots.ask(this));
}

void LiveWebSlot::setGranted(bool granted) {
    if (granted_ == granted) {
        return;
    }
    granted_ = granted;
    emit grantedChanged();
}

// The signal names the holder served, so other waiting items ignore it.
void LiveWebSlot::slotGranted(QObject* holder) {
    if (holder == this) {
        setGranted(true);
    }
}
