/*
 * Prepares what the Results page displays from three sources: the list of results, the shell state
 * and the host. A change in any of them leads to `refresh`, which recomputes every displayed value
 * and emits `changed` when something differs. User actions take the other way: they call the state
 * or the host and do not edit the list here, so their effect comes back through a signal or a new
 * list. The static functions hold the rules and work on their arguments alone.
 */
#include "HelvaneUI/shell/LiveResultsPage.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "HelvaneUI/foundation/Connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QVariantMap rowValues(const LiveResult& result) {
    return {{u"id"_s, result.id},
            {u"title"_s, result.title},
            {u"unread"_s, result.unread},
            {u"line"_s, result.projectName + u" · "_s + result.summary},
            {u"time"_s, LiveResultsPage::timeOf(result.createdAt)}};
}

}  // namespace

// Keeps the order of the given list; the filter drops the read results and nothing else.
QList<LiveResult> LiveResultsPage::shownList(const QList<LiveResult>& results, bool unreadOnly) {
    if (!unreadOnly) {
        return results;
    }
    QList<LiveResult> shown;
    std::copy_if(results.cbegin(), results.cend(), std::back_inserter(shown),
                 [](const LiveResult& result) { return result.unread; });
    return shown;
}

std::optional<LiveResult> LiveResultsPage::openedOf(const QList<LiveResult>& results,
                                                    const std::optional<QString>& id) {
    if (!id) {
        return std::nullopt;
    }
    // The first match wins. An id that is no longer in the list gives nothing, which closes the
    // opened result at the next `refresh`.
    const auto found =
        std::find_if(results.cbegin(), results.cend(), [&](const LiveResult& result) { return result.id == *id; });
    return found != results.cend() ? std::optional(*found) : std::nullopt;
}

bool LiveResultsPage::offersClearSeen(const QList<LiveResult>& results) {
    const bool anyRead = std::any_of(results.cbegin(), results.cend(), [](const LiveResult& r) { return !r.unread; });
    const bool anyUnread = std::any_of(results.cbegin(), results.cend(), [](const LiveResult& r) { return r.unread; });
    // Needs both kinds at once: an empty list, or one wholly read or wholly unread, gives false.
    return anyRead && anyUnread;
}

QStringList LiveResultsPage::seenIds(const QList<LiveResult>& results) {
    QStringList ids;
    for (const LiveResult& result : results) {
        if (!result.unread) {
            ids << result.id;
        }
    }
    return ids;
}

QStringList LiveResultsPage::clearAllIds(const QList<LiveResult>& results, bool unreadOnly) {
    QStringList ids;
    for (const LiveResult& result : shownList(results, unreadOnly)) {
        ids << result.id;
    }
    return ids;
}

QString LiveResultsPage::adapterLabel(const QString& adapter) {
    return adapter == u"claude-code"_s ? u"Claude"_s : adapter;
}

std::optional<QString> LiveResultsPage::evidenceLine(qsizetype count) {
    // Without evidence there is no line at all; `refresh` turns that into an empty string for QML.
    if (count <= 0) {
        return std::nullopt;
    }
    return count == 1 ? tr("Evidence: 1 item · unverified until checks pass")
                      : tr("Evidence: %1 items · unverified until checks pass").arg(count);
}

QString LiveResultsPage::timeOf(const QDateTime& createdAt) {
    return clockTime(createdAt, QLocale());
}

QString LiveResultsPage::previewKind(const QString& path) {
    // Takes the text after the last dot, in lower case: "photo.PNG" gives "png" and so an image,
    // "logs.tar.gz" gives "gz" and so "other". A name without a dot also ends as "other".
    const QString extension = QFileInfo(path).suffix().toLower();
    static const QStringList images{u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"heic"_s, u"webp"_s};
    static const QStringList videos{u"mp4"_s, u"mov"_s, u"m4v"_s};
    if (images.contains(extension)) {
        return u"image"_s;
    }
    if (videos.contains(extension)) {
        return u"video"_s;
    }
    return extension == u"pdf"_s ? u"pdf"_s : u"other"_s;
}

QString LiveResultsPage::previewSymbol(const QString& kind) {
    if (kind == u"video"_s) {
        return u"play.circle.fill"_s;
    }
    return kind == u"pdf"_s ? u"doc.richtext"_s : u"doc"_s;
}

double LiveResultsPage::neededHeight(double summaryHeight, bool hasFiles, bool hasEvidence) {
    // Each block adds its fixed height when present: a summary of 200 with files and evidence
    // needs 200 + 124 + 22 = 346.
    return summaryHeight + (hasFiles ? 124 : 0) + (hasEvidence ? 22 : 0);
}

QVariantMap LiveResultsPage::dragData(const QString& path) {
    if (!QDir::isAbsolutePath(path)) {
        return {};
    }
    return {{u"text/uri-list"_s, QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}};
}

LiveResultsPage::LiveResultsPage(QObject* parent) : QObject(parent) {}

void LiveResultsPage::setState(ShellState* state) {
    if (state_ == state) {
        return;
    }
    // The former state's connections go before the pointer changes; otherwise its signals would
    // still refresh this page.
    letGo(connections_);
    state_ = state;
    if (state_) {
        connections_ << connect(state_, &ShellState::openResultChanged, this, &LiveResultsPage::refresh)
                     << connect(state_, &ShellState::unreadResultsOnlyChanged, this, &LiveResultsPage::refresh);
    }
    // Handlers of this signal see the new state but still the old rows and opened values, which
    // the call below replaces.
    emit stateChanged();
    refresh();
}

void LiveResultsPage::setHost(ShellHost* host) {
    if (host_ == host) {
        return;
    }
    // One host at a time may drive the page. Disconnecting a connection that was not made yet does
    // nothing, so the first call needs no special case.
    disconnect(hostConnection_);
    host_ = host;
    if (host_) {
        hostConnection_ = connect(host_, &ShellHost::resultsChanged, this, &LiveResultsPage::refresh);
    }
    emit hostChanged();
    refresh();
}

void LiveResultsPage::setResults(const QList<LiveResult>& results) {
    // Handing in an equal list again ends here, without a recomputation.
    if (results != results_) {
        results_ = results;
        refresh();
    }
}

QVariantMap LiveResultsPage::texts() {
    return {{u"unseenHeader"_s, tr("Unseen summaries")},
            {u"showAll"_s, tr("Show all")},
            {u"clearSeen"_s, tr("Clear seen")},
            {u"clearAll"_s, tr("Clear all")},
            {u"clearAllTip"_s, tr("Remove every result shown here from Results")},
            {u"remove"_s, tr("Remove from Results")},
            {u"askAbout"_s, tr("Ask about this")},
            {u"back"_s, tr("Back to Results")}};
}

void LiveResultsPage::open(const QString& id) {
    if (state_) {
        // Sets the id in the state alone; the page follows when openResultChanged calls `refresh`.
        state_->setOpenResult(id);
    }
}

void LiveResultsPage::back() {
    if (state_) {
        state_->setOpenResult(std::nullopt);
    }
}

void LiveResultsPage::showAll() {
    if (state_) {
        state_->setUnreadResultsOnly(false);
    }
}

void LiveResultsPage::removeEach(const QStringList& ids) const {
    // The one gate for all removals. host_ is used below without a test of its own, so canRemove
    // has to be false while there is no host.
    if (!canRemove()) {
        return;
    }
    for (const QString& id : ids) {
        host_->removeResult(id);
    }
}

void LiveResultsPage::clearSeen() {
    if (showsClearSeen()) {
        // The ids are collected before the first removal, so a host that replaces results_ in the
        // meantime does not disturb the loop.
        removeEach(seenIds(results_));
    }
}

void LiveResultsPage::clearAll() {
    removeEach(clearAllIds(results_, unseenOnly()));
}

void LiveResultsPage::remove(const QString& id) {
    removeEach({id});
}

void LiveResultsPage::removeOpened() {
    if (!opened_ || !canRemove()) {
        return;
    }
    // The id is copied first because `back` changes the state, and the `refresh` that follows can
    // empty opened_. Leaving the opened view before the removal also keeps the page from pointing
    // at a result that is gone.
    const QString id = opened_->id;
    back();
    removeEach({id});
}

void LiveResultsPage::askAboutOpened() {
    if (opened_ && host_) {
        host_->askAbout(*opened_);
    }
}

void LiveResultsPage::markOpenedRead() {
    if (opened_ && host_) {
        host_->markRead(opened_->id);
    }
}

void LiveResultsPage::openFile(const QString& path) {
    if (host_) {
        host_->openTrayFile(path);
    }
}

void LiveResultsPage::hoverEnter(const QString& id) {
    if (hoverResult_ != id) {
        hoverResult_ = id;
        emit hoverChanged();
    }
}

void LiveResultsPage::hoverLeave(const QString& id) {
    // Moving from row A to row B can deliver the enter of B before the leave of A. The late leave
    // no longer matches and must not clear B's hover.
    if (hoverResult_ == id) {
        hoverResult_.reset();
        emit hoverChanged();
    }
}

double LiveResultsPage::heightFor(double summaryHeight) const {
    return neededHeight(summaryHeight, !openedFiles_.isEmpty(), opened_ && !opened_->evidence.isEmpty());
}

void LiveResultsPage::refresh() {
    // Everything is computed into locals first, so the old members are still there for the
    // comparison below.
    const bool unreadOnly = unseenOnly();
    const QList<LiveResult> shown = shownList(results_, unreadOnly);
    // Searches the full list and not the filtered one, so an opened result stays open once it is
    // marked read while the page shows unread results only.
    const std::optional<LiveResult> opened = openedOf(results_, state_ ? state_->openResult() : std::nullopt);
    const QStringList files = opened && host_ ? host_->resultFiles(*opened) : QStringList();

    QVariantMap openedValues;
    if (opened) {
        QVariantList fileValues;
        for (const QString& path : files) {
            const QString kind = previewKind(path);
            fileValues.append(QVariantMap{{u"path"_s, path},
                                          {u"name"_s, QFileInfo(path).fileName()},
                                          {u"preview"_s, kind},
                                          {u"symbol"_s, previewSymbol(kind)}});
        }
        openedValues = {{u"id"_s, opened->id},
                        {u"title"_s, opened->title},
                        {u"line"_s, opened->projectName + u" · "_s + adapterLabel(opened->adapter) + u" · "_s +
                                        timeOf(opened->createdAt)},
                        {u"summary"_s, opened->summary},
                        {u"evidence"_s, evidenceLine(opened->evidence.size()).value_or(QString())},
                        {u"files"_s, fileValues}};
    }
    QVariantList rows;
    // The rows stop at mostRows; the minimum is needed because `first` must not be asked for more
    // elements than the list has.
    for (const LiveResult& result : shown.first(std::min(shown.size(), mostRows))) {
        rows.append(rowValues(result));
    }
    // Kept as a list so that a change in one of these answers, with the same results, still counts
    // as a change.
    const QList<bool> flags{unreadOnly, canRemove(), offersClearSeen(results_)};
    // The built values are compared besides the results, since they also hold what comes from
    // elsewhere, such as the host's files for the opened result.
    const bool same =
        shown == shown_ && opened == opened_ && openedValues == openedValues_ && rows == rows_ && flags == flags_;
    flags_ = flags;
    shown_ = shown;
    opened_ = opened;
    openedFiles_ = files;
    openedValues_ = openedValues;
    rows_ = rows;
    // Emitted after all members are stored, so a handler that reads them back gets one consistent
    // new set.
    if (!same) {
        emit changed();
    }
}
