#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/InboxSections.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ResultActionsHandler.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The inbox of results: the catalogue's rows under the chosen filter and
// search text, the four most pressing first under "Priority", the others
// grouped by project and day fifty at a time, and the catalogue's counts.
// The filter and the search text start as the constructor gives them and
// then belong to the user; the host only shows new load states, names, a
// new time and handler. The rows are worked out again only when the
// catalogue, the filter or the search text change; a click on a row calls
// the handler's open and nothing else.
class ReadyInboxModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int filter READ filter WRITE chooseFilter NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool showsTitle READ showsTitle CONSTANT)
    Q_PROPERTY(QDateTime now READ now NOTIFY shown)
    Q_PROPERTY(QVariantMap viewState READ viewState NOTIFY shown)
    Q_PROPERTY(bool hasCatalogue READ hasCatalogue NOTIFY shown)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shown)
    Q_PROPERTY(QVariantList counts READ counts NOTIFY shown)
    Q_PROPERTY(bool listEmpty READ listEmpty NOTIFY listChanged)
    Q_PROPERTY(QVariantMap emptyState READ emptyState NOTIFY listChanged)
    Q_PROPERTY(int pageLimit READ pageLimit NOTIFY listChanged)
    Q_PROPERTY(KeyedEntries* entries READ entries CONSTANT)
    Q_PROPERTY(QStringList filterNames READ filterNames CONSTANT)

public:
    explicit ReadyInboxModel(QObject* parent = nullptr);
    ReadyInboxModel(ResultCatalog::InboxFilter filter, QString query, bool showsTitle, QObject* parent = nullptr);

    void show(const ViewState<ResultCatalog>& state, const QHash<QString, QString>& projectNames, const QDateTime& now,
              ResultActionsHandler actions);

    int filter() const { return int(filter_); }
    void chooseFilter(int filter);
    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool showsTitle() const { return showsTitle_; }
    QDateTime now() const { return now_; }
    QVariantMap viewState() const { return viewState_; }
    bool hasCatalogue() const { return catalogue_.has_value(); }
    // "fixture" when any result id starts so, else "localRunner".
    QString provenance() const { return provenance_; }
    // [{value, label, color}] for ready, needs you and unread, over the
    // whole catalogue.
    QVariantList counts() const;
    bool listEmpty() const { return entries_.rowCount() == 0; }
    QVariantMap emptyState() const;
    int pageLimit() const { return int(pageLimit_); }
    KeyedEntries* entries() { return &entries_; }
    static QStringList filterNames();

    Q_INVOKABLE void showMore();
    // Hands the row under the key to the host's open.
    Q_INVOKABLE void open(const QString& key) const;
    // Colours, fonts and sizes of the screen on the palette.
    Q_INVOKABLE static QVariantMap look(const Palette& palette);

    // The rows the list was built from, for tests.
    const QList<ResultCatalog::InboxRow>& rows() const { return rows_; }

signals:
    void filterChanged();
    void queryChanged();
    void shown();
    void listChanged();

private:
    void refreshRows();
    void layOut();

    ResultCatalog::InboxFilter filter_ = ResultCatalog::InboxFilter::ready;
    QString query_;
    bool showsTitle_ = true;
    qsizetype pageLimit_ = InboxSections::pageStep;
    std::optional<ResultCatalog> catalogue_;
    QHash<QString, QString> projectNames_;
    QDateTime now_;
    ResultActionsHandler actions_;
    QVariantMap viewState_;
    QString provenance_;
    ResultCatalog::Counts counts_;
    QList<ResultCatalog::InboxRow> rows_;
    KeyedEntries entries_;
};
