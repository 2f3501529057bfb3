#pragma once

#include "HelvaneUI/shell/HistoryEntry.h"

#include <QList>

// The transcript of one history item. `partial` says the full session was
// not found and the entries hold only what was asked and how it ended.
struct HistoryTranscript {
    QList<HistoryEntry> entries;
    bool partial = false;

    bool operator==(const HistoryTranscript&) const = default;
};
