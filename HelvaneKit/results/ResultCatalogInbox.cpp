// The catalogue's queries: the inbox with its search and priority order,
// groups, pages, counts and the records of a project or a series.

#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneKit/results/TextOrder.h"

#include <algorithm>
#include <vector>

QList<ResultCatalog::InboxRow> ResultCatalog::inboxRows(InboxFilter filter, const QString& query,
                                                        const QHash<QString, QString>& projectNames) const {
    const QString q = searchQuery(query);
    QHash<QString, QString> nameForms;
    if (!q.isEmpty()) {
        for (auto it = projectNames.constBegin(); it != projectNames.constEnd(); ++it) {
            nameForms.insert(it.key(), searchForm(it.value()));
        }
    }
    QHash<QString, QString> kindForms;
    QString haystack;
    const auto found = [&](const ResultRecord& record) {
        haystack.resize(0);
        const auto pieces = contentPieces_.constFind(record.resultId);
        if (pieces != contentPieces_.constEnd()) {
            haystack += *pieces;
            haystack += u' ';
        }
        auto kind = kindForms.constFind(record.kind);
        if (kind == kindForms.constEnd()) {
            kind = kindForms.insert(record.kind, searchForm(record.kind));
        }
        haystack += *kind;
        if (record.projectId) {
            const auto name = nameForms.constFind(*record.projectId);
            if (name != nameForms.constEnd()) {
                haystack += u' ';
                haystack += *name;
            }
        }
        return haystack.contains(q);
    };

    // Ordering the records before making rows moves pointers, not rows.
    std::vector<const ResultRecord*> kept;
    for (const ResultRecord& record : records_) {
        if (admits(filter, record) && (q.isEmpty() || found(record))) {
            kept.push_back(&record);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const ResultRecord* a, const ResultRecord* b) { return recordGoesFirst(*a, *b); });
    QList<InboxRow> rows;
    rows.reserve(qsizetype(kept.size()));
    for (const ResultRecord* record : kept) {
        const auto content = content_.constFind(record->resultId);
        rows.append(
            InboxRow(*record, content == content_.constEnd() ? std::nullopt : std::optional<ResultContent>(*content)));
    }
    return rows;
}

bool ResultCatalog::priorityOrder(const InboxRow& first, const InboxRow& second) {
    return recordGoesFirst(first.record, second.record);
}

bool ResultCatalog::recordGoesFirst(const ResultRecord& a, const ResultRecord& b) {
    if (a.resultId == b.resultId) {
        return false;
    }
    if (a.isUnread() != b.isUnread()) {
        return a.isUnread();
    }
    if (needsYou(a) != needsYou(b)) {
        return needsYou(a);
    }
    if (a.receipt.pinned != b.receipt.pinned) {
        return a.receipt.pinned;
    }
    if (const int updated = TextOrder::compare(a.updatedAt, b.updatedAt); updated != 0) {
        return updated > 0;
    }
    return TextOrder::less(a.resultId, b.resultId);
}

QList<ResultCatalog::InboxGroup> ResultCatalog::group(const QList<InboxRow>& rows) {
    QList<InboxGroup> groups;
    QHash<QString, qsizetype> positions;
    for (const InboxRow& row : rows) {
        InboxGroup opened{row.record.projectId, row.record.updatedAt.left(10), {}};
        const QString key = opened.id();
        auto position = positions.constFind(key);
        if (position == positions.constEnd()) {
            position = positions.insert(key, groups.size());
            groups.append(std::move(opened));
        }
        groups[*position].rows.append(row);
    }
    return groups;
}

ResultCatalog::Page ResultCatalog::page(const QList<InboxRow>& rows, const std::optional<QString>& after,
                                        qsizetype limit) {
    if (limit < 0) {
        return {};
    }
    qsizetype start = 0;
    if (after) {
        const auto cursor =
            std::find_if(rows.begin(), rows.end(), [&](const InboxRow& row) { return row.id() == *after; });
        if (cursor != rows.end()) {
            start = (cursor - rows.begin()) + 1;
        }
    }
    const qsizetype remaining = rows.size() - start;
    Page page;
    page.rows = rows.mid(start, std::min(limit, remaining));
    if (limit < remaining && !page.rows.isEmpty()) {
        page.next = page.rows.last().id();
    }
    return page;
}

ResultCatalog::Counts ResultCatalog::counts() const {
    Counts counts;
    for (const ResultRecord& record : records_) {
        ++counts.total;
        const bool archived = record.receipt.archived;
        counts.unread += record.isUnread() && !archived ? 1 : 0;
        counts.needsYou += needsYou(record) && !archived ? 1 : 0;
        counts.ready += isReady(record) ? 1 : 0;
    }
    return counts;
}

QList<ResultRecord> ResultCatalog::projectResults(const QString& projectId) const {
    QList<ResultRecord> found;
    for (const ResultRecord& record : records_) {
        if (record.projectId && WireText::equal(*record.projectId, projectId) &&
            record.state != ResultState::superseded) {
            found.append(record);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const ResultRecord& a, const ResultRecord& b) {
        if (const int updated = TextOrder::compare(a.updatedAt, b.updatedAt); updated != 0) {
            return updated > 0;
        }
        return TextOrder::compare(a.resultId, b.resultId) > 0;
    });
    return found;
}

QList<ResultRecord> ResultCatalog::series(const QString& seriesId) const {
    QList<ResultRecord> found;
    for (const ResultRecord& record : records_) {
        if (record.seriesId && WireText::equal(*record.seriesId, seriesId)) {
            found.append(record);
        }
    }
    // Records created at the same time keep their id order, so the answer
    // does not depend on the hash's layout.
    std::sort(found.begin(), found.end(), [](const ResultRecord& a, const ResultRecord& b) {
        if (const int created = TextOrder::compare(a.createdAt, b.createdAt); created != 0) {
            return created > 0;
        }
        return TextOrder::less(a.resultId, b.resultId);
    });
    return found;
}
