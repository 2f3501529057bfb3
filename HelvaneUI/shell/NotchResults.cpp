/*
 * Builds the short list of ready results for the notch: the catalogue filters the rows,
 * listsBefore orders them, and the list is counted and then cut. The arrival is looked up by id on
 * its own, so neither the filter nor the cut affects it.
 */
#include "HelvaneUI/shell/NotchResults.h"

#include "HelvaneKit/text/InternetDate.h"

#include <algorithm>

namespace {

// Below zero when `first` was updated earlier than `second`, above when
// later, zero when at the same time.
int comparedUpdates(const QString& first, const QString& second) {
    const std::optional<QDateTime> firstInstant = InternetDate::parse(first);
    const std::optional<QDateTime> secondInstant = InternetDate::parse(second);
    if (firstInstant && secondInstant) {
        const qint64 from = firstInstant->toMSecsSinceEpoch();
        const qint64 to = secondInstant->toMSecsSinceEpoch();
        return from < to ? -1 : (from > to ? 1 : 0);
    }
    return first.compare(second);
}

}  // namespace

bool NotchResults::listsBefore(const ResultCatalog::InboxRow& first, const ResultCatalog::InboxRow& second) {
    const ResultRecord& a = first.record();
    const ResultRecord& b = second.record();
    if (a.receipt.pinned != b.receipt.pinned) {
        return a.receipt.pinned;
    }
    const int updates = comparedUpdates(a.updatedAt, b.updatedAt);
    if (updates != 0) {
        return updates > 0;
    }
    // Ids break a tie in update time, compared as text and not as numbers: "r9" lists before
    // "r10".
    return a.resultId.compare(b.resultId) > 0;
}

NotchResults NotchResults::from(const ResultCatalog& catalog, const QHash<QString, QString>& projectNames,
                                const std::optional<QString>& arrival) {
    QList<ResultCatalog::InboxRow> ready =
        catalog.inboxRows(ResultCatalog::InboxFilter::ready, QString(), projectNames);
    std::stable_sort(ready.begin(), ready.end(), &NotchResults::listsBefore);

    NotchResults results;
    // Counted before the cut: five ready rows give a total of 5 and three rows kept.
    results.total = ready.size();
    // QList::first(n) must not ask for more than the list holds, hence the min: two ready rows ask
    // for 2, none for 0.
    results.rows = ready.first(std::min(ready.size(), mostRows));
    results.projectNames = projectNames;
    if (arrival) {
        const auto record = catalog.records().constFind(*arrival);
        const auto content = catalog.content().constFind(*arrival);
        if (record != catalog.records().cend() && content != catalog.content().cend()) {
            results.arrival = Arrival{*record, *content};
        }
    }
    return results;
}
