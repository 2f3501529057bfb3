/*
 * Prepares a capped list of results for QML and passes taps on it to the host. setResults() keeps
 * the results, derives typed rows through rowsOf(), and builds a list of maps in the same order.
 * view() later finds the typed row by its id and hands on its ref, so a tap is resolved against
 * the latest results.
 */
#include "HelvaneUI/shell/CatalogueResultsPage.h"

#include "HelvaneUI/shell/ShellControlActions.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

bool CatalogueResultsPage::unseen(const ResultRecord& record) {
    // A result never read counts as read up to revision 0, so its revision 1 is unseen. Once read
    // up to 3, revision 3 is seen and revision 4 is unseen again.
    return record.revision > record.receipt.lastReadRevision.value_or(0);
}

QString CatalogueResultsPage::projectLabel(const ResultRecord& record, const QHash<QString, QString>& projectNames) {
    // A missing project id is looked up as an empty key, so it gets the same fallback label as an
    // id that projectNames lacks.
    const auto name = projectNames.constFind(record.projectId.value_or(QString()));
    return name != projectNames.cend() ? *name : QCoreApplication::translate("CatalogueResultsPage", "Personal");
}

QList<CatalogueResultsPage::Row> CatalogueResultsPage::rowsOf(const NotchResults& results) {
    QList<Row> rows;
    // first() must not be asked for more rows than there are, hence the smaller of the two
    // numbers.
    for (const ResultCatalog::InboxRow& inbox : results.rows.first(std::min(results.rows.size(), mostRows))) {
        const ResultRecord& record = inbox.record();
        const std::optional<ResultContent>& content = inbox.content();
        const QString title = content ? content->title : QCoreApplication::translate("CatalogueResultsPage", "Result");
        const QString summary = content ? content->shortSummary : QString();
        rows.append({record.resultId, title, projectLabel(record, results.projectNames) + u" · "_s + summary,
                     unseen(record), ResultRef{record.resultId, record.revision, record.projectId}});
    }
    return rows;
}

std::optional<QString> CatalogueResultsPage::allLinkFor(qsizetype total) {
    // A total equal to linkFrom already gets the link.
    if (total < linkFrom) {
        return std::nullopt;
    }
    return QCoreApplication::translate("CatalogueResultsPage", "All %1 results ↗").arg(total);
}

CatalogueResultsPage::CatalogueResultsPage(QObject* parent) : QObject(parent) {}

void CatalogueResultsPage::setHost(ShellHost* host) {
    if (host_ != host) {
        host_ = host;
        emit hostChanged();
    }
}

void CatalogueResultsPage::setResults(const NotchResults& results) {
    if (results == results_) {
        return;
    }
    results_ = results;
    rows_ = rowsOf(results_);
    rowValues_.clear();
    for (qsizetype index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_.at(index);
        // rowsOf() makes exactly one row for each inbox row from the front, so one index fits both
        // lists. If it ever skipped a row, the content and kind here would belong to another
        // result.
        const ResultCatalog::InboxRow& inbox = results_.rows.at(index);
        rowValues_.append(QVariantMap{
            {u"id"_s, row.id},
            {u"title"_s, row.title},
            {u"line"_s, row.line},
            {u"unseen"_s, row.unseen},
            {u"content"_s, inbox.content() ? QVariant::fromValue(*inbox.content()) : QVariant()},
            {u"kind"_s, inbox.record().kind},
        });
    }
    emit changed();
}

void CatalogueResultsPage::view(const QString& id) const {
    if (!host_) {
        return;
    }
    // An id that is not among the rows does nothing. The ref carries the revision the row was
    // built from.
    for (const Row& row : rows_) {
        if (row.id == id) {
            ShellControlActions::viewResult(host_->actions(), row.ref);
            return;
        }
    }
}

void CatalogueResultsPage::openAll() const {
    if (host_) {
        host_->actions().openReady();
    }
}
