/*
 * Formats counts of at least 1; others stay empty, which shown() relies on.
 */
#include "SyncPill.h"

SyncPill SyncPill::of(qint64 ahead, qint64 behind) {
    SyncPill pill;
    if (ahead >= 1) {
        pill.ahead = QStringLiteral("↑%1").arg(ahead);
    }
    if (behind >= 1) {
        pill.behind = QStringLiteral("↓%1").arg(behind);
    }
    return pill;
}
