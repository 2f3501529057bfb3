/*
 * Keeps one height per reporting object and publishes the largest, worked out again at each report
 * and withdrawal.
 */
#include "HeightPreference.h"

#include <algorithm>

HeightPreference::HeightPreference(QObject* parent) : QObject(parent) {}

void HeightPreference::report(QObject* source, qreal height) {
    if (!source)
        return;
    // One watch per source, however often it reports: withdraw can disconnect only the connection
    // stored here.
    if (!watches_.contains(source))
        watches_.insert(source, connect(source, &QObject::destroyed, this, [this, source] { withdraw(source); }));
    reports_.insert(source, height);
    update();
}

void HeightPreference::withdraw(QObject* source) {
    if (const auto watch = watches_.find(source); watch != watches_.end()) {
        disconnect(*watch);
        watches_.erase(watch);
    }
    reports_.remove(source);
    update();
}

void HeightPreference::update() {
    // From 0, each report keeps the larger of the two.
    qreal largest = 0;
    // Reports of 120, 80 and -5 give 120; once the first is withdrawn, 80.
    for (const qreal height : std::as_const(reports_))
        largest = std::max(largest, height);
    if (largest == value_)
        return;
    value_ = largest;
    emit valueChanged();
}

HeightKeys::HeightKeys(QObject* parent) : QObject(parent) {}
