#include "HelvaneKit/link/DeviceLinkState.h"

#include "Platform/clock/Clock.h"

void DeviceLinkState::remember(const QString& envelopeId, const QDateTime& until) {
    seen.insert(envelopeId, until);
    if (static_cast<std::size_t>(seen.size()) <= seenLimit) {
        return;
    }
    const QDateTime now = platform::Clock::shared().now();
    seen.removeIf([&](const QHash<QString, QDateTime>::iterator& entry) { return entry.value() <= now; });
}

QDateTime DeviceLinkState::distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}
