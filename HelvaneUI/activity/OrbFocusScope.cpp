/*
 * Hands a focus point down the item tree: a scope announces a changed point, and each attached
 * reader looks up its nearest scope again and caches the result for QML.
 */
#include "HelvaneUI/activity/OrbFocusScope.h"

OrbFocusScope::OrbFocusScope(QQuickItem* parent) : QQuickItem(parent) {}

void OrbFocusScope::setOrbFocus(QPointF focus) {
    if (focus_ == focus) {
        return;
    }
    focus_ = focus;
    emit orbFocusChanged();
}

QPointF OrbFocusScope::nearestTo(const QQuickItem* item) {
    const OrbFocusScope* scope = ScopeChain::nearest<OrbFocusScope>(item);
    return scope ? scope->orbFocus() : QPointF();
}

OrbFocusReader* OrbFocusScope::qmlAttachedProperties(QObject* object) {
    // The attachee becomes the reader's parent and deletes it.
    return new OrbFocusReader(object);
}

OrbFocusReader::OrbFocusReader(QObject* attachee) : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    follow();
}

void OrbFocusReader::follow() {
    // The reader passes itself as the callback, so each change repeats the whole lookup; the
    // comparison below keeps a change that leaves the same point from waking bindings.
    chain_.follow<OrbFocusScope>(this, item_.data(), &OrbFocusScope::orbFocusChanged, [this] { follow(); });
    const QPointF nearest = OrbFocusScope::nearestTo(item_);
    if (nearest != nearest_) {
        nearest_ = nearest;
        emit nearestChanged();
    }
}
