/*
 * Passes the item's height to its key when the key is set or the height changes, and withdraws it
 * on leaving the key.
 */
#include "HeightReport.h"

HeightReport::HeightReport(QQuickItem* parent) : QQuickItem(parent) {}

HeightReport::~HeightReport() {
    // The pointer is null if the key was destroyed first, and then there is nothing to withdraw
    // from.
    if (key_) {
        key_->withdraw(this);
    }
}

void HeightReport::setKey(HeightPreference* key) {
    if (key_ == key) {
        return;
    }
    if (key_) {
        key_->withdraw(this);
    }
    key_ = key;
    report();
    emit keyChanged();
}

void HeightReport::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height()) {
        report();
    }
}

void HeightReport::report() {
    if (key_) {
        key_->report(this, height());
    }
}
