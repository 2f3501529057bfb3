// The catalogue's queries: the inbox with its search and priority order,
// groups, pages, counts and the records of a project or a series.

#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneKit/results/TextOrder.h"

#include <QStringMatcher>

#include <algorithm>
#include <vector>

namespace {

// The inbox order of rows, worked out once per row so that a sort compares
// a rank and two texts instead of deriving them in every comparison. The
// texts are kept as order units (TextOrder) side by side in one buffer, so
// a comparison is a plain unit comparison over memory close together.
class PriorityKeys {
public:
    struct Key {
        // Lower goes first: unread before read, then needing the user,
        // then pinned.
        int rank;
        quint32 updatedAt;
        quint32 updatedAtSize;
        quint32 id;
        quint32 idSize;
        const ResultCatalog::InboxRow* row;
    };

    // Room for the given number of rows with texts of the usual length.
    explicit PriorityKeys(qsizetype rows) {
        keys_.reserve(size_t(rows));
        units_.reserve(size_t(rows) * usualUnitsPerRow);
    }

    void add(const ResultCatalog::InboxRow& row) {
        const ResultRecord& record = row.record();
        Key key{
            (record.isUnread() ? 0 : 4) + (row.needsYou() ? 0 : 2) + (record.receipt.pinned ? 0 : 1), 0, 0, 0, 0, &row};
        key.updatedAt = quint32(units_.size());
        TextOrder::appendOrderUnits(record.updatedAt, units_);
        key.updatedAtSize = quint32(units_.size()) - key.updatedAt;
        key.id = quint32(units_.size());
        TextOrder::appendOrderUnits(record.resultId, units_);
        key.idSize = quint32(units_.size()) - key.id;
        keys_.push_back(key);
    }

    // Stable, though the order is total for rows of distinct ids.
    void sort() {
        std::stable_sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) { return goesFirst(a, b); });
    }

    bool goesFirst(const Key& a, const Key& b) const {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (const int updated = text(a.updatedAt, a.updatedAtSize).compare(text(b.updatedAt, b.updatedAtSize));
            updated != 0) {
            return updated > 0;
        }
        return text(a.id, a.idSize).compare(text(b.id, b.idSize)) < 0;
    }

    const std::vector<Key>& keys() const { return keys_; }

private:
    // An ISO-8601 time and an id of some twenty characters each.
    static constexpr size_t usualUnitsPerRow = 48;

    QStringView text(quint32 start, quint32 size) const { return QStringView(units_.data() + start, size); }

    std::vector<Key> keys_;
    std::vector<char16_t> units_;
};

}  // namespace

QList<ResultCatalog::InboxRow> ResultCatalog::inboxRows(InboxFilter filter, const QString& query,
                                                        const QHash<QString, QString>& projectNames) const {
    const QString q = searchQuery(query);
    // One letter is found fastest by the vectorised character search; a
    // longer query by one matcher prepared for all rows.
    const QStringMatcher matcher(q);
    const auto holds = [&](const QString& text) {
        return q.size() == 1 ? text.contains(q.front()) : matcher.indexIn(text) >= 0;
    };
    QHash<QString, QString> nameForms;
    bool someNameHolds = false;
    if (!q.isEmpty()) {
        for (auto it = projectNames.constBegin(); it != projectNames.constEnd(); ++it) {
            const QString form = searchForm(it.value());
            someNameHolds = someNameHolds || holds(form);
            nameForms.insert(it.key(), form);
        }
    }
    // The search text is the row's own text, then one space and the project
    // name. A query without a space can only lie wholly inside one of the
    // two, so only a query with a space needs them joined, and a query no
    // name holds needs no name looked up.
    const bool mayCrossIntoName = q.contains(u' ');
    QString haystack;
    const auto found = [&](const InboxRow& row) {
        const QString& text = row.fields_->searchText;
        if (holds(text)) {
            return true;
        }
        if (!mayCrossIntoName && !someNameHolds) {
            return false;
        }
        const std::optional<QString>& projectId = row.record().projectId;
        const auto name = projectId ? nameForms.constFind(*projectId) : nameForms.constEnd();
        if (name == nameForms.constEnd()) {
            return false;
        }
        if (!mayCrossIntoName) {
            return holds(*name);
        }
        haystack.resize(0);
        haystack += text;
        haystack += u' ';
        haystack += *name;
        return holds(haystack);
    };

    // Ordering keys before making rows moves keys, not rows.
    PriorityKeys kept(rows_.size());
    for (const InboxRow& row : rows_) {
        if (admits(filter, row.record()) && (q.isEmpty() || found(row))) {
            kept.add(row);
        }
    }
    kept.sort();
    QList<InboxRow> rows;
    rows.reserve(qsizetype(kept.keys().size()));
    for (const PriorityKeys::Key& key : kept.keys()) {
        rows.append(*key.row);
    }
    return rows;
}

bool ResultCatalog::priorityOrder(const InboxRow& first, const InboxRow& second) {
    if (first.id() == second.id()) {
        return false;
    }
    PriorityKeys pair(2);
    pair.add(first);
    pair.add(second);
    return pair.goesFirst(pair.keys()[0], pair.keys()[1]);
}

QList<ResultCatalog::InboxGroup> ResultCatalog::group(const QList<InboxRow>& rows) {
    QList<InboxGroup> groups;
    QHash<QString, qsizetype> positions;
    for (const InboxRow& row : rows) {
        InboxGroup opened{row.record().projectId, row.record().updatedAt.left(10), {}};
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
