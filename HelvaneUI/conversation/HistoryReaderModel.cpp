/*
 * Presents the open transcript to QML as a flat list model. show turns the entries into blocks
 * through historyBlocks and resets the model; data then answers role by role from the block and
 * from open_, the set of ids of unfolded blocks. toggle flips an id in that set and reports the
 * roles that depend on it. Folds go by id, not by row, so blocks sharing an id would fold
 * together.
 */
#include "HelvaneUI/conversation/HistoryReaderModel.h"

#include "HelvaneUI/conversation/AskedCardLook.h"
#include "HelvaneUI/conversation/HistoryTexts.h"
#include "HelvaneUI/conversation/StepRunLook.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QVariantList>
#include <QVariantMap>

HistoryReaderModel::HistoryReaderModel(QObject* parent) : QAbstractListModel(parent) {}

void HistoryReaderModel::show(const std::optional<HistoryTranscript>& transcript) {
    beginResetModel();
    blocks_ = transcript ? historyBlocks(transcript->entries) : QList<HistoryBlock>();
    // Ids left over from the last transcript could match blocks of this one and show them open.
    open_.clear();
    partial_ = transcript && transcript->partial;
    endResetModel();
    // Sent once the reset has ended, so listeners reading partial and count find the new blocks in
    // place.
    emit transcriptChanged();
}

void HistoryReaderModel::toggle(int row) {
    if (row < 0 || row >= blocks_.size()) {
        return;
    }
    const qint64 id = blocks_.at(row).id;
    // remove returns false if the id was not in the set, meaning the block was closed, and only
    // then is it added.
    if (!open_.remove(id)) {
        open_.insert(id);
    }
    const QModelIndex at = index(row);
    // These are the roles that data derives from the open flag. Another role that comes to depend
    // on it must be listed too, or views keep showing its old value.
    emit dataChanged(at, at, {OpenRole, ToggleTextRole, ChevronRole});
}

int HistoryReaderModel::rowOf(qint64 blockId) const {
    for (qsizetype row = 0; row < blocks_.size(); ++row) {
        if (blocks_.at(row).id == blockId) {
            return int(row);
        }
    }
    return -1;
}

int HistoryReaderModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(blocks_.size());
}

HistoryReaderModel::BlockKind HistoryReaderModel::kindOf(const HistoryBlock& block) {
    if (!block.entry) {
        return BlockKind::Steps;
    }
    switch (block.entry->role) {
    case HistoryEntry::Role::you:
        return BlockKind::You;
    case HistoryEntry::Role::asked:
        return BlockKind::Asked;
    case HistoryEntry::Role::ai:
        return BlockKind::Ai;
    case HistoryEntry::Role::note:
        return BlockKind::Note;
    case HistoryEntry::Role::step:
        break;
    }
    // Reached for a block whose entry is a step, which historyBlocks does not make: it puts steps
    // into runs without an entry.
    return BlockKind::Blank;
}

QVariant HistoryReaderModel::data(const QModelIndex& index, int role) const {
    // isValid already rules out negative rows, so only the upper bound is left to test.
    if (!index.isValid() || index.row() >= blocks_.size()) {
        return {};
    }
    const HistoryBlock& block = blocks_.at(index.row());
    const bool open = open_.contains(block.id);
    switch (role) {
    case BlockIdRole:
        return block.id;
    case KindRole:
        return QVariant::fromValue(kindOf(block));
    case TextRole:
        return block.entry ? block.entry->text : QString();
    case StepsRole: {
        // Built anew on every read, so a long run costs more each time a delegate asks.
        QVariantList steps;
        for (const HistoryEntry& step : block.steps) {
            steps.append(QVariantMap{{QStringLiteral("id"), step.id},
                                     {QStringLiteral("text"), step.text},
                                     {QStringLiteral("symbol"), steprunlook::symbol(step.text)}});
        }
        return steps;
    }
    case FoldsRole:
        return steprunlook::folds(block.steps.size());
    case SummaryRole:
        return steprunlook::summary(block.steps);
    case OpenRole:
        return open;
    case LongRole:
        return block.entry && askedcardlook::isLong(block.entry->text);
    case ToggleTextRole:
        return open ? historytexts::showLess() : historytexts::showAll();
    case ChevronRole:
        return open ? symbolName("chevron.down") : symbolName("chevron.right");
    default:
        break;
    }
    return {};
}

QHash<int, QByteArray> HistoryReaderModel::roleNames() const {
    // Delegates bind to these names, so renaming one breaks them; LongRole goes by "isLong".
    return {{BlockIdRole, "blockId"},       {KindRole, "kind"},       {TextRole, "text"}, {StepsRole, "steps"},
            {FoldsRole, "folds"},           {SummaryRole, "summary"}, {OpenRole, "open"}, {LongRole, "isLong"},
            {ToggleTextRole, "toggleText"}, {ChevronRole, "chevron"}};
}
