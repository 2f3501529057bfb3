/*
 * Lets an enclosing item pin a tray's progress values and keeps each attached reader up to date. A
 * changed value emits valuesChanged, which makes the reader look up its nearest scope again and
 * signal only if the result differs.
 */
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

// Shared by the three setters; the equality check keeps a repeated value from waking every reader.
void TrayOverride::change(double& field, double value) {
    if (field == value) {
        return;
    }
    field = value;
    emit valuesChanged();
}

std::optional<TrayOverride::Values> TrayOverride::nearestTo(const QQuickItem* item) {
    const TrayOverride* scope = ScopeChain::nearest<TrayOverride>(item);
    return scope ? std::optional(scope->values()) : std::nullopt;
}

TrayOverrideReader* TrayOverride::qmlAttachedProperties(QObject* object) {
    // The attached object is parented to the object it serves and is deleted with it.
    return new TrayOverrideReader(object);
}

// For an attachee that is not a QQuickItem the cast leaves the item null.
TrayOverrideReader::TrayOverrideReader(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    follow();
}

void TrayOverrideReader::follow() {
    // Passes itself as the callback, so each change brings a fresh lookup.
    chain_.follow<TrayOverride>(this, item_.data(), &TrayOverride::valuesChanged, [this] { follow(); });
    const std::optional<TrayOverride::Values> nearest = TrayOverride::nearestTo(item_);
    if (nearest != nearest_) {
        nearest_ = nearest;
        emit nearestChanged();
    }
}
