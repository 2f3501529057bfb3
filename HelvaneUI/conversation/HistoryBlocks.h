#pragma once

#include "HelvaneUI/shell/HistoryEntry.h"

#include <QList>

#include <optional>

// One block of the transcript column: a single entry, or a run of
// consecutive steps (then `entry` is absent). Its id is the entry's, or the
// run's first step's.
struct HistoryBlock {
    qint64 id = 0;
    std::optional<HistoryEntry> entry;
    QList<HistoryEntry> steps;

    bool operator==(const HistoryBlock&) const = default;
};

// The blocks of a transcript in one pass: every maximal run of steps becomes
// one block, every other entry a block of its own, in transcript order.
QList<HistoryBlock> historyBlocks(const QList<HistoryEntry>& entries);
