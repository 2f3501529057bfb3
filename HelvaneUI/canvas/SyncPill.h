#pragma once

#include <QString>
#include <QtGlobal>

// A branch's commits ahead of and behind its upstream as its pill shows
// them: "↑2" in green and "↓1" in amber, each only when at least 1; no pill
// when both are 0.
struct SyncPill {
    QString ahead;
    QString behind;

    bool shown() const { return !ahead.isEmpty() || !behind.isEmpty(); }

    static SyncPill of(qint64 ahead, qint64 behind);
};
