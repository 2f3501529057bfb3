#pragma once

#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/ShellHost.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The Results page of live results: the list (optionally unread only) with
// its clear buttons and per-row removal, or one opened result with its
// summary, files and evidence. It never changes the list itself: removal
// is the host's, and the page shows what the host hands over next. The row
// under the pointer is the page's own view state. GUI thread only.
class LiveResultsPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(ShellHost* host READ host WRITE setHost NOTIFY hostChanged)
    // The opened result's face instead of the list.
    Q_PROPERTY(bool showsOpened READ showsOpened NOTIFY changed)
    // {id, title, line, summary, evidence, files: [{path, name, preview,
    // symbol}]} of the opened result; empty on the list.
    Q_PROPERTY(QVariant opened READ openedValue NOTIFY changed)
    Q_PROPERTY(bool unseenOnly READ unseenOnly NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed)
    Q_PROPERTY(bool showsClearSeen READ showsClearSeen NOTIFY changed)
    // {id, title, unread, line, time} of each drawn row.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString hoverResult READ hoverResult NOTIFY hoverChanged)
    // Fixed texts: unseenHeader, showAll, clearSeen, clearAll, clearAllTip,
    // remove, askAbout, back.
    Q_PROPERTY(QVariant texts READ textsValue CONSTANT)

public:
    // The most rows drawn.
    static constexpr qsizetype mostRows = 50;

    // The list shown: all results, or the unread ones, in the host's order.
    static QList<LiveResult> shownList(const QList<LiveResult>& results, bool unreadOnly);
    // The first result of the whole list with that id.
    static std::optional<LiveResult> openedOf(const QList<LiveResult>& results, const std::optional<QString>& id);
    // Whether the whole list holds a read result and an unread one.
    static bool offersClearSeen(const QList<LiveResult>& results);
    // What "Clear seen" and "Clear all" remove, in order.
    static QStringList seenIds(const QList<LiveResult>& results);
    static QStringList clearAllIds(const QList<LiveResult>& results, bool unreadOnly);
    // "Claude" for "claude-code", else the adapter as named.
    static QString adapterLabel(const QString& adapter);
    // "Evidence: 3 items · unverified until checks pass"; none for none.
    static std::optional<QString> evidenceLine(qsizetype count);
    // The creation time as the locale's short time of day, without seconds.
    static QString timeOf(const QDateTime& createdAt);
    // "image", "video", "pdf" or "other", by the lower-cased extension.
    static QString previewKind(const QString& path);
    static QString previewSymbol(const QString& kind);
    // The height the opened summary asks of the shell: the summary's own,
    // and room for the file grid and the evidence line when they show.
    static double neededHeight(double summaryHeight, bool hasFiles, bool hasEvidence);
    // What dragging a file tile out carries: the file's address as
    // "text/uri-list" for an absolute path, nothing otherwise.
    Q_INVOKABLE static QVariantMap dragData(const QString& path);

    explicit LiveResultsPage(QObject* parent = nullptr);

    ShellState* state() const { return state_; }
    void setState(ShellState* state);
    ShellHost* host() const { return host_; }
    void setHost(ShellHost* host);
    void setResults(const QList<LiveResult>& results);

    bool showsOpened() const { return opened_.has_value(); }
    QVariantMap opened() const { return openedValues_; }
    bool unseenOnly() const { return state_ && state_->unreadResultsOnly(); }
    bool empty() const { return shown_.isEmpty(); }
    bool canRemove() const { return host_ && host_->hasRemoveResult(); }
    bool showsClearSeen() const { return offersClearSeen(results_); }
    QVariantList rows() const { return rows_; }
    QString hoverResult() const { return hoverResult_.value_or(QString()); }
    static QVariantMap texts();
    static QVariant textsValue() { return texts(); }
    QVariant openedValue() const { return openedValues_; }

    // A row: the opened face of that result.
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void back();
    Q_INVOKABLE void showAll();
    Q_INVOKABLE void clearSeen();
    Q_INVOKABLE void clearAll();
    // A row's trash or context menu.
    Q_INVOKABLE void remove(const QString& id);
    // The opened header's trash: back to the list, then removal.
    Q_INVOKABLE void removeOpened();
    Q_INVOKABLE void askAboutOpened();
    // Each time the opened face comes on screen.
    Q_INVOKABLE void markOpenedRead();
    Q_INVOKABLE void openFile(const QString& path);
    Q_INVOKABLE void hoverEnter(const QString& id);
    // Only a row that still holds the hover lets it go.
    Q_INVOKABLE void hoverLeave(const QString& id);
    Q_INVOKABLE double heightFor(double summaryHeight) const;

signals:
    void stateChanged();
    void hostChanged();
    void changed();
    void hoverChanged();

private:
    void refresh();
    void removeEach(const QStringList& ids) const;

    QPointer<ShellState> state_;
    QPointer<ShellHost> host_;
    QList<QMetaObject::Connection> connections_;
    QMetaObject::Connection hostConnection_;
    QList<LiveResult> results_;
    QList<LiveResult> shown_;
    std::optional<LiveResult> opened_;
    QStringList openedFiles_;
    QVariantMap openedValues_;
    QVariantList rows_;
    // The unseen filter, removal and "Clear seen" as last told.
    QList<bool> flags_;
    std::optional<QString> hoverResult_;
};
