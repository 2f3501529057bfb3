/*
 * Groups transcript entries into blocks, gathering steps in `run` until another entry or the end
 * flushes them.
 */
#include "HelvaneUI/conversation/HistoryBlocks.h"

QList<HistoryBlock> historyBlocks(const QList<HistoryEntry>& entries) {
    QList<HistoryBlock> blocks;
    QList<HistoryEntry> run;
    const auto flush = [&] {
        if (!run.isEmpty()) {
            // Braced values are evaluated left to right, so the id is read before `run` is moved.
            blocks.append(HistoryBlock{run.first().id, std::nullopt, std::move(run)});
            run = {};
        }
    };
    for (const HistoryEntry& entry : entries) {
        if (entry.role == HistoryEntry::Role::step) {
            run.append(entry);
            continue;
        }
        flush();
        blocks.append(HistoryBlock{entry.id, entry, {}});
    }
    flush();
    return blocks;
}
