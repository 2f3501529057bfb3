/*
 * Keeps three maps keyed by result id in step: records, contents, and the inbox rows built from
 * both. Changes to a record or content go through refreshRow, which builds a new row, while
 * revoking removes the id from all three maps. Content is accepted only after its record, so a
 * record has to be upserted first. The small predicates at the end decide which filter a record
 * falls under, and the search helpers bring stored texts and queries into one comparable form.
 */
#include "HelvaneKit/results/ResultCatalog.h"

#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/results/TextOrder.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"

namespace {

// The larger read revision, each absent one counting as 0; 0 stays absent.
std::optional<qint64> mergedReadRevision(const std::optional<qint64>& stored, const std::optional<qint64>& incoming) {
    // Stored 3 and incoming 5 give 5, and stored 5 with none incoming stays 5, so a late copy
    // cannot lower what was already read.
    const qint64 larger = std::max(stored.value_or(0), incoming.value_or(0));
    return larger == 0 ? std::nullopt : std::optional<qint64>(larger);
}

}  // namespace

QString ResultCatalog::rawValue(InboxFilter filter) {
    switch (filter) {
    case InboxFilter::ready:
        return QStringLiteral("Ready");
    case InboxFilter::needsYou:
        return QStringLiteral("Needs you");
    case InboxFilter::all:
        break;
    }
    return QStringLiteral("All");
}

// Matches the display text exactly, so "ready" in lower case names no filter.
std::optional<ResultCatalog::InboxFilter> ResultCatalog::filterNamed(const QString& raw) {
    for (InboxFilter filter : allFilters) {
        if (rawValue(filter) == raw) {
            return filter;
        }
    }
    return std::nullopt;
}

ResultCatalog::InboxRow::InboxRow() : fields_(std::make_shared<const Fields>()) {}

ResultCatalog::InboxRow::InboxRow(ResultRecord record, std::optional<ResultContent> content)
    : InboxRow(std::move(record), std::move(content), {}) {}

ResultCatalog::InboxRow::InboxRow(ResultRecord record, std::optional<ResultContent> content, QString searchText)
    : fields_(std::make_shared<const Fields>(Fields{std::move(record), std::move(content), std::move(searchText)})) {}

bool ResultCatalog::InboxRow::operator==(const InboxRow& other) const {
    // Copies sharing one block are equal without comparing fields. The search text is left out,
    // being derived from the record and content.
    return fields_ == other.fields_ || (record() == other.record() && content() == other.content());
}

QString ResultCatalog::InboxGroup::id() const {
    return projectId.value_or(QStringLiteral("personal")) + u'|' + day;
}

bool ResultCatalog::InboxGroup::operator==(const InboxGroup& other) const {
    return WireText::equal(projectId, other.projectId) && WireText::equal(day, other.day) && rows == other.rows;
}

ResultCatalog::UpsertOutcome ResultCatalog::upsert(const ResultRecord& record) {
    const auto stored = records_.find(record.resultId);
    if (stored == records_.end()) {
        records_.insert(record.resultId, record);
        refreshRow(record.resultId, true);
        return UpsertOutcome::inserted;
    }
    const ResultRecord& old = stored.value();
    // With revision 5 stored, an incoming 4 is stale; another 5 is stale only if its update time
    // sorts earlier. Equal times go on to the duplicate check.
    if (record.revision < old.revision ||
        (record.revision == old.revision && TextOrder::less(record.updatedAt, old.updatedAt))) {
        return UpsertOutcome::ignoredStale;
    }
    if (record == old) {
        return UpsertOutcome::ignoredDuplicate;
    }
    ResultRecord merged = record;
    merged.receipt.lastReadRevision = mergedReadRevision(old.receipt.lastReadRevision, record.receipt.lastReadRevision);
    // The dismissal already stored wins over whatever the incoming record carries, even when the
    // stored one is absent.
    merged.receipt.notificationDismissedRevision = old.receipt.notificationDismissedRevision;
    // Has to be worked out before the next statement, because old refers to the very slot that is
    // overwritten there.
    const bool kindChanged = merged.kind != old.kind;
    stored.value() = std::move(merged);
    refreshRow(record.resultId, kindChanged);
    return UpsertOutcome::updated;
}

void ResultCatalog::setContent(const ResultContent& content) {
    const auto record = records_.constFind(content.resultId);
    // For a record at revision 4, content of revision 5 is dropped and content of revision 3 may
    // still be stored.
    if (record == records_.constEnd() || record->revision < content.revision) {
        return;
    }
    const auto stored = content_.constFind(content.resultId);
    // Content of an equal revision passes and replaces what is stored.
    if (stored != content_.constEnd() && stored->revision > content.revision) {
        return;
    }
    content_.insert(content.resultId, content);
    refreshRow(content.resultId, true);
}

void ResultCatalog::apply(const ReceiptOp& op, const QString& resultId) {
    const auto stored = records_.find(resultId);
    if (stored != records_.end()) {
        stored->apply(op);
        // Passing false relies on a receipt change leaving the title, summary and kind alone.
        refreshRow(resultId, false);
    }
}

void ResultCatalog::revoke(const QString& resultId) {
    records_.remove(resultId);
    content_.remove(resultId);
    rows_.remove(resultId);
}

// The record must already be stored, and with searchTextChanged false a row must exist too, since
// both lookups are dereferenced unchecked.
void ResultCatalog::refreshRow(const QString& resultId, bool searchTextChanged) {
    const ResultRecord& record = *records_.constFind(resultId);
    const auto content = content_.constFind(resultId);
    std::optional<ResultContent> stored =
        content == content_.constEnd() ? std::nullopt : std::optional<ResultContent>(*content);
    QString searchText;
    if (!searchTextChanged) {
        searchText = rows_.constFind(resultId)->fields_->searchText;
    } else if (stored) {
        searchText =
            searchForm(stored->title) + u' ' + searchForm(stored->shortSummary) + u' ' + searchForm(record.kind);
    } else {
        searchText = searchForm(record.kind);
    }
    // Replaces the row with one owning a new block, so rows handed out earlier keep their old
    // values.
    rows_.insert(resultId, InboxRow(record, std::move(stored), std::move(searchText)));
}

void ResultCatalog::revokeProject(const QString& projectId) {
    // Ids are gathered first because revoke removes entries from the map this loop walks.
    QStringList doomed;
    for (const ResultRecord& record : std::as_const(records_)) {
        if (record.projectId && WireText::equal(*record.projectId, projectId)) {
            doomed.append(record.resultId);
        }
    }
    for (const QString& id : std::as_const(doomed)) {
        revoke(id);
    }
}

bool ResultCatalog::needsYou(const ResultRecord& record) {
    return record.kind == u"approval" || record.state == ResultState::failed;
}

bool ResultCatalog::isReady(const ResultRecord& record) {
    // Excluding needsYou keeps the two filters apart: an approval in the ready state is listed
    // under "Needs you" only.
    return !record.receipt.archived && (record.state == ResultState::partial || record.state == ResultState::ready) &&
           !needsYou(record);
}

bool ResultCatalog::admits(InboxFilter filter, const ResultRecord& record) {
    switch (filter) {
    case InboxFilter::ready:
        return isReady(record);
    case InboxFilter::needsYou:
        // needsYou itself ignores archiving, so the archived check is added here.
        return needsYou(record) && !record.receipt.archived;
    case InboxFilter::all:
        break;
    }
    // The all filter lists archived records as well.
    return true;
}

// Stored texts and queries must both pass through here, or a match could fail on letter case or on
// how an accent is encoded.
QString ResultCatalog::searchForm(const QString& text) {
    return Canonical::composed(Folding::lower(text));
}

QString ResultCatalog::searchQuery(const QString& query) {
    // The separator category includes the no-break space. A line break stops the trim, so a space
    // standing before a final line break stays too.
    const auto trimmable = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && trimmable(query[start])) {
        ++start;
    }
    while (end > start && trimmable(query[end - 1])) {
        --end;
    }
    return searchForm(query.mid(start, end - start));
}
