/*
 * Stores an expiry time per envelope id; lookups drop expired entries first, and remembering an id
 * again restarts its hour.
 */
#include "HelvaneKit/account/RefusedEnvelopes.h"

void RefusedEnvelopes::remember(const QString& envelopeId, const QDateTime& now) {
    until_.insert(envelopeId, now.addSecs(memory.count()));
}

bool RefusedEnvelopes::contains(const QString& envelopeId, const QDateTime& now) {
    until_.removeIf([&](const QHash<QString, QDateTime>::iterator& entry) { return entry.value() <= now; });
    return until_.contains(envelopeId);
}
