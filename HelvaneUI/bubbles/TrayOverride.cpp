#include "HelvaneUI/bubbles/TrayOverride.h"

TrayOverride::TrayOverride(QQuickItem* parent) : QQuickItem(parent) {}

void TrayOverride::setAppear(double appear) {
    change(values_.appear, appear);
}

void TrayOverride::setOpen(double open) {
    change(values_.open, open);
}

void TrayOverride::setTargeted(double targeted) {
    change(values_.targeted, targeted);
}

void TrayOverride::change(double& field, double value) {
    if (field == value) {
        return;
    }
    field = value;
    emit valuesChanged();
}

std::optional<TrayOverride::Values> TrayOverride::nearestTo(const QQuickItem* item) {
    for (const QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (const auto* scope = qobject_cast<const TrayOverride*>(above)) {
            return scope->values();
        }
    }
    return std::nullopt;
}

TrayOverrideReader* TrayOverride::qmlAttachedProperties(QObject* object) {
    return new TrayOverrideReader(object);
}

TrayOverrideReader::TrayOverrideReader(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    follow();
}

void TrayOverrideReader::follow() {
    for (const QMetaObject::Connection& connection : std::as_const(watched_)) {
        QObject::disconnect(connection);
    }
    watched_.clear();
    for (QQuickItem* above = item_.data(); above; above = above->parentItem()) {
        watched_.append(connect(above, &QQuickItem::parentChanged, this, &TrayOverrideReader::follow));
        if (auto* scope = qobject_cast<TrayOverride*>(above); scope && above != item_) {
            watched_.append(connect(scope, &TrayOverride::valuesChanged, this, &TrayOverrideReader::follow));
            break;
        }
    }
    const std::optional<TrayOverride::Values> nearest = TrayOverride::nearestTo(item_);
    if (nearest != nearest_) {
        nearest_ = nearest;
        emit nearestChanged();
    }
}
