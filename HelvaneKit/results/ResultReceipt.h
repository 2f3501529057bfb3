#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QtGlobal>

#include <optional>

// The user's reading state of one result. Every JSON key may be missing:
// "pinned" and "archived" then read as false and "last_read_revision" as
// absent. The dismissed-notification revision lives in memory only; it has
// no JSON key and is always absent after reading.
struct ResultReceipt {
    std::optional<qint64> lastReadRevision;
    bool pinned = false;
    bool archived = false;
    std::optional<qint64> notificationDismissedRevision;

    // Unread while the read revision (0 when absent) is below the current one.
    bool isUnread(qint64 currentRevision) const;

    static platform::Result<ResultReceipt> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ResultReceipt&) const = default;
};

size_t qHash(const ResultReceipt& receipt, size_t seed = 0);
