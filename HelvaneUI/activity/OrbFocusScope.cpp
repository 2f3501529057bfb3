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
    for (const QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (const auto* scope = qobject_cast<const OrbFocusScope*>(above)) {
            return scope->orbFocus();
        }
    }
    return {};
}

OrbFocusReader* OrbFocusScope::qmlAttachedProperties(QObject* object) {
    return new OrbFocusReader(object);
}

OrbFocusReader::OrbFocusReader(QObject* attachee) : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    follow();
}

void OrbFocusReader::follow() {
    for (const QMetaObject::Connection& connection : std::as_const(watched_)) {
        QObject::disconnect(connection);
    }
    watched_.clear();
    for (QQuickItem* above = item_.data(); above; above = above->parentItem()) {
        watched_.append(connect(above, &QQuickItem::parentChanged, this, &OrbFocusReader::follow));
        if (auto* scope = qobject_cast<OrbFocusScope*>(above); scope && above != item_) {
            watched_.append(connect(scope, &OrbFocusScope::orbFocusChanged, this, &OrbFocusReader::follow));
            break;
        }
    }
    const QPointF nearest = OrbFocusScope::nearestTo(item_);
    if (nearest != nearest_) {
        nearest_ = nearest;
        emit nearestChanged();
    }
}
