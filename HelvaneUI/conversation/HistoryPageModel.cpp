/*
 * Loads the history list through coroutines and turns it into rows, a list notice and a reader
 * state for QML. start runs load, which stores the groups and then goes through open, the path a
 * picked row takes too. The setters write the state and send the signals, and all but
 * setTranscript rebuild the rows. After a co_await the model may be gone or showing another item,
 * so both coroutines check before they touch members.
 */
#include "HelvaneUI/conversation/HistoryPageModel.h"

#include "HelvaneUI/conversation/GuiThreadResume.h"
#include "HelvaneUI/conversation/HistorySearch.h"
#include "HelvaneUI/conversation/HistoryTexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace {

// The page's state changes only on the application's thread.
void requireGuiThread(const char* operation) {
    // Without an application object there is no thread to compare with, so the check passes.
    // Otherwise qFatal ends the process, in release builds too.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        qFatal("HistoryPageModel::%s called off the GUI thread", operation);
    }
}

}  // namespace

HistoryPageModel::HistoryPageModel(QObject* parent) : HistoryPageModel(HistorySource{}, parent) {}

HistoryPageModel::HistoryPageModel(HistorySource source, QObject* parent)
    : QObject(parent), source_(std::move(source)), reader_(new HistoryReaderModel(this)) {}

void HistoryPageModel::start() {
    if (started_) {
        return;
    }
    // Set before load, since a QCoro task starts at once and runs on after its returned object is
    // dropped.
    started_ = true;
    load();
}

QCoro::Task<> HistoryPageModel::load() {
    if (!source_.groups) {
        co_return;
    }
    QPointer<HistoryPageModel> self(this);
    // The coroutine's own copy of the source stays alive even if the model and its source_ are
    // destroyed during the wait.
    const HistorySource source = source_;
    QList<HistoryGroup> loaded = co_await source.groups();
    co_await backOnGuiThread();
    if (!self) {
        co_return;
    }
    self->setGroups(std::move(loaded));
    // An item opened while the list was loading stays open.
    if (self->selected_ || self->groups_->isEmpty() || self->groups_->first().items.isEmpty()) {
        co_return;
    }
    co_await self->open(self->groups_->first().items.first());
}

// The item must be taken by value: openRow passes one from rows_, and setSelected rebuilds rows_
// before the item is used again.
QCoro::Task<> HistoryPageModel::open(HistoryItem item) {
    setSelected(item);
    setTranscript(std::nullopt);
    if (!source_.transcript) {
        co_return;
    }
    QPointer<HistoryPageModel> self(this);
    const HistorySource source = source_;
    HistoryTranscript loaded = co_await source.transcript(item);
    co_await backOnGuiThread();
    // If B is opened while A loads, selected_ holds B when A's transcript arrives, and A's is
    // dropped.
    if (!self || !self->selected_ || self->selected_->id != item.id) {
        co_return;
    }
    self->setTranscript(std::move(loaded));
}

void HistoryPageModel::openRow(int row) {
    if (row < 0 || row >= rows_.size() || rows_.at(row).heading) {
        return;
    }
    open(rows_.at(row).item);
}

void HistoryPageModel::setQuery(const QString& query) {
    if (query_ == query) {
        return;
    }
    query_ = query;
    emit queryChanged();
    rebuildRows();
}

QList<HistoryGroup> HistoryPageModel::filtered() const {
    return historysearch::filtered(groups_, query_);
}

HistoryPageModel::ReaderState HistoryPageModel::readerState() const {
    if (selected_) {
        return ReaderState::Item;
    }
    return groups_ ? ReaderState::Invitation : ReaderState::Blank;
}

QString HistoryPageModel::selectedTitle() const {
    return selected_ ? selected_->title : QString();
}

QString HistoryPageModel::selectedProvider() const {
    return selected_ && selected_->provider ? selected_->provider->displayName() : QString();
}

QString HistoryPageModel::selectedDetail() const {
    return selected_ ? selected_->detail : QString();
}

void HistoryPageModel::setGroups(QList<HistoryGroup> groups) {
    requireGuiThread("setGroups");
    groups_ = std::move(groups);
    emit groupsChanged();
    emit readerChanged();
    rebuildRows();
}

void HistoryPageModel::setSelected(const HistoryItem& item) {
    requireGuiThread("setSelected");
    selected_ = item;
    emit readerChanged();
    rebuildRows();
}

void HistoryPageModel::setTranscript(std::optional<HistoryTranscript> transcript) {
    requireGuiThread("setTranscript");
    transcript_ = std::move(transcript);
    reader_->show(transcript_);
    emit readerChanged();
}

void HistoryPageModel::rebuildRows() {
    rows_ = historyRows(filtered(), selected_ ? std::optional<QString>(selected_->id) : std::nullopt);
    QVariantList maps;
    maps.reserve(rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        maps.append(rows_.at(i).toVariant(int(i)));
    }
    // The maps leave selection out, so picking an item changes rows_ but sends no rowsChanged, and
    // the view is not handed a new list.
    if (maps != rowMaps_) {
        rowMaps_ = std::move(maps);
        emit rowsChanged();
    }
    QString notice;
    // A group without items still gives a heading row, so the notice needs loaded groups and not
    // one of them shown.
    if (groups_ && rows_.isEmpty()) {
        notice = query_.isEmpty() ? historytexts::noConversations() : historytexts::nothingMatches(query_);
    }
    if (notice != listNotice_) {
        listNotice_ = notice;
        emit listNoticeChanged();
    }
}
