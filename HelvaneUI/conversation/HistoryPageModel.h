#pragma once

#include "HelvaneUI/conversation/HistoryReaderModel.h"
#include "HelvaneUI/conversation/HistoryRows.h"
#include "HelvaneUI/shell/HistoryGroup.h"
#include "HelvaneUI/shell/HistorySource.h"
#include "HelvaneUI/shell/HistoryTranscript.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The state of the history page: the groups the source gave, the open item
// and its transcript, and the search text. One model serves one showing of
// the page: `start` loads the groups once and opens the first item of the
// first group. Results come back on the GUI thread; a transcript for an
// item that is no longer the open one, or anything that arrives after the
// model has gone, is dropped.
class HistoryPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY groupsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The thread tree's rows of the shown groups (see HistoryRow::toVariant).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // What the list says in place of the tree, or empty while it shows one.
    Q_PROPERTY(QString listNotice READ listNotice NOTIFY listNoticeChanged)
    // The id of the open item, or null; the list's rows of that id show as
    // selected.
    Q_PROPERTY(QVariant selectedId READ selectedId NOTIFY readerChanged)
    Q_PROPERTY(ReaderState readerState READ readerState NOTIFY readerChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY readerChanged)
    Q_PROPERTY(QString selectedProvider READ selectedProvider NOTIFY readerChanged)
    Q_PROPERTY(QString selectedDetail READ selectedDetail NOTIFY readerChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY readerChanged)
    Q_PROPERTY(HistoryReaderModel* reader READ reader CONSTANT)

public:
    // What the reader pane shows: nothing while the list loads, the
    // invitation to pick once it has, or the open item.
    enum class ReaderState {
        Blank,
        Invitation,
        Item
    };
    Q_ENUM(ReaderState)

    explicit HistoryPageModel(QObject* parent = nullptr);
    HistoryPageModel(HistorySource source, QObject* parent = nullptr);

    // The page came on screen: the groups load, once for this model.
    Q_INVOKABLE void start();
    // Opens the item of a row of `rows`; a heading does nothing.
    Q_INVOKABLE void openRow(int row);
    // Opens an item: it becomes the open one at once, without a transcript,
    // until the source gives the item's transcript.
    QCoro::Task<> open(HistoryItem item);

    bool loading() const { return !groups_.has_value(); }
    QString query() const { return query_; }
    void setQuery(const QString& query);
    QVariantList rows() const { return rowMaps_; }
    QString listNotice() const { return listNotice_; }
    ReaderState readerState() const;
    QVariant selectedId() const { return selected_ ? QVariant(selected_->id) : QVariant(); }
    QString selectedTitle() const;
    QString selectedProvider() const;
    QString selectedDetail() const;
    bool opening() const { return selected_.has_value() && !transcript_.has_value(); }
    HistoryReaderModel* reader() const { return reader_; }

    const std::optional<QList<HistoryGroup>>& groups() const { return groups_; }
    const std::optional<HistoryItem>& selected() const { return selected_; }
    const std::optional<HistoryTranscript>& transcript() const { return transcript_; }
    // The groups the list shows for the query.
    QList<HistoryGroup> filtered() const;

signals:
    void groupsChanged();
    void queryChanged();
    void rowsChanged();
    void listNoticeChanged();
    void readerChanged();

private:
    QCoro::Task<> load();
    void setGroups(QList<HistoryGroup> groups);
    void setSelected(const HistoryItem& item);
    void setTranscript(std::optional<HistoryTranscript> transcript);
    void rebuildRows();

    HistorySource source_;
    bool started_ = false;
    std::optional<QList<HistoryGroup>> groups_;
    std::optional<HistoryItem> selected_;
    std::optional<HistoryTranscript> transcript_;
    QString query_;
    QList<HistoryRow> rows_;
    QVariantList rowMaps_;
    QString listNotice_;
    HistoryReaderModel* reader_;
};
