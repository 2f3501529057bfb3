/*
 * Narrows the history list to what a typed query asks for. filtered first runs the query through
 * trimmed, then tests each group's name and, only when that fails, the titles and details of its
 * items. The groups it reads are never changed: matches go into copies.
 */
#include "HelvaneUI/conversation/HistorySearch.h"

namespace historysearch {

namespace {

// Separator_Space also covers signs such as the no-break space; line breaks are in other
// categories.
bool isTrimmed(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool holds(const QString& text, const QString& needle) {
    return text.contains(needle, Qt::CaseInsensitive);
}

}  // namespace

QString trimmed(const QString& query) {
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && isTrimmed(query.at(begin))) {
        ++begin;
    }
    while (end > begin && isTrimmed(query.at(end - 1))) {
        --end;
    }
    return query.mid(begin, end - begin);
}

QList<HistoryGroup> filtered(const std::optional<QList<HistoryGroup>>& groups, const QString& query) {
    if (!groups) {
        return {};
    }
    // A query of blanks alone, such as three spaces, trims to nothing and so shows every group.
    const QString needle = trimmed(query);
    if (needle.isEmpty()) {
        return *groups;
    }
    QList<HistoryGroup> kept;
    for (const HistoryGroup& group : *groups) {
        if (holds(group.name, needle)) {
            kept.append(group);
            continue;
        }
        HistoryGroup found{group.id, group.name, group.folder, {}};
        for (const HistoryItem& item : group.items) {
            if (holds(item.title, needle) || holds(item.detail, needle)) {
                HistoryItem shown = item;
                // The item's parent may have been left out, so its old depth could point at a row
                // that isn't there.
                shown.depth = 1;
                found.items.append(shown);
            }
        }
        if (!found.items.isEmpty()) {
            kept.append(found);
        }
    }
    return kept;
}

}  // namespace historysearch
