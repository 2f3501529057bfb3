#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QDateTime>
#include <vector>

// The shared rules of the activity log and the agent-to-agent thread.
class LogTime {
public:
    LogTime() = delete;

    // The internet date and time at "at", with or without fractional
    // seconds; `parsedAt` when it is missing, not a text or unreadable, so
    // such an entry shows as new.
    static QDateTime at(const WireValue& entry, const QDateTime& parsedAt);

    // The last `last` records in their order; none for 0 or less.
    template <typename Record>
    static std::vector<Record> tail(std::vector<Record> records, qint64 last) {
        if (last <= 0) {
            return {};
        }
        if (qint64(records.size()) > last) {
            records.erase(records.begin(), records.end() - last);
        }
        return records;
    }
};
