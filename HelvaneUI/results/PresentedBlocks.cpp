/*
 * Keeps a list model in step with a presentation's blocks by editing rows in place. `show` matches
 * old and new rows by key, then removes, moves, inserts or updates them, and `refresh` rebuilds
 * one row's block. Layout blocks hold a nested model of the same type, so `show` and `refresh`
 * call each other down the tree.
 */
#include "PresentedBlocks.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Each block's id, and a count after it for every repeat of that id, so
// that keys stay unique whatever the blocks' ids are.
QStringList keysOf(const std::vector<ValidatedPresentation::Block>& blocks) {
    QHash<QString, int> seen;
    QStringList keys;
    for (const ValidatedPresentation::Block& block : blocks) {
        // Ids "a", "b", "a" give the keys "a", "b", "a#1". Repeats are numbered in list order, so
        // the first "a" keeps its plain key.
        const int repeat = seen[block.id()]++;
        keys << (repeat == 0 ? block.id() : block.id() + u'#' + QString::number(repeat));
    }
    return keys;
}

}  // namespace

PresentedBlocks::PresentedBlocks(QObject* parent) : QAbstractListModel(parent) {}

PresentedBlocks::~PresentedBlocks() = default;

bool PresentedBlocks::isLayout(const BlockDispatch& dispatch) {
    return dispatch.delegate == BlockDispatch::Delegate::verticalList ||
           dispatch.delegate == BlockDispatch::Delegate::horizontalList;
}

// Dropped rows go first, then each place is settled from the top. Rows a, b, c shown as c, a, d: b
// is removed, c moves from 1 to 0, a is already in place, and d is inserted at 2.
void PresentedBlocks::show(const std::vector<ValidatedPresentation::Block>& blocks,
                           const QMap<QString, ResultData>& data, RenderSurface surface) {
    const QStringList keys = keysOf(blocks);
    const QSet<QString> kept(keys.begin(), keys.end());
    // Going from the last row up keeps the indexes still to be visited valid after an erase.
    for (int row = int(rows_.size()) - 1; row >= 0; --row) {
        if (!kept.contains(rows_[row].key)) {
            beginRemoveRows({}, row, row);
            if (rows_[row].children) {
                // Views of the children may still read it until they go.
                rows_[row].children->deleteLater();
            }
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        }
    }
    for (int place = 0; place < keys.size(); ++place) {
        // Rows before `place` are already final, so the search starts there and a found row can
        // only move up.
        const auto found =
            std::find_if(rows_.begin() + place, rows_.end(), [&](const Row& row) { return row.key == keys[place]; });
        const ValidatedPresentation::Block& block = blocks[size_t(place)];
        if (found == rows_.end()) {
            Row fresh{keys[place], {}, nullptr};
            // The row is filled before the insert is announced, since a view may read its data as
            // soon as `endInsertRows` runs.
            refresh(fresh, block, data, surface);
            beginInsertRows({}, place, place);
            rows_.insert(rows_.begin() + place, std::move(fresh));
            endInsertRows();
            continue;
        }
        if (const int from = int(found - rows_.begin()); from != place) {
            beginMoveRows({}, from, from, {}, place);
            // The row is taken out before the erase, which invalidates `found`.
            Row moved = std::move(*found);
            rows_.erase(found);
            rows_.insert(rows_.begin() + place, std::move(moved));
            endMoveRows();
        }
        if (refresh(rows_[size_t(place)], block, data, surface)) {
            const QModelIndex changed = index(place);
            emit dataChanged(changed, changed, {BlockRole});
        }
    }
}

// The children are updated before the block is compared. A change inside a layout block is
// reported by the nested model alone: the pointer to it stays the same, so the parent row still
// compares equal and its view is kept.
bool PresentedBlocks::refresh(Row& current, const ValidatedPresentation::Block& block,
                              const QMap<QString, ResultData>& data, RenderSurface surface) {
    BlockDispatch dispatch = BlockDispatch::of(block, data, surface);
    if (isLayout(dispatch)) {
        if (!current.children) {
            current.children = new PresentedBlocks(this);
        }
        current.children->show(block.children, data, surface);
    } else if (current.children) {
        // The block is no longer a layout. The old model is deleted later, as views may still read
        // it, and the pointer is cleared so the new block carries no children.
        current.children->deleteLater();
        current.children = nullptr;
    }
    PresentedBlock next(block.id(), std::move(dispatch), current.children);
    if (next == current.block) {
        return false;
    }
    current.block = std::move(next);
    return true;
}

int PresentedBlocks::rowCount(const QModelIndex& parent) const {
    // A list has no rows below its rows; nested blocks are reached through the block's `children`,
    // not through model indexes.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant PresentedBlocks::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()) || role != BlockRole) {
        return {};
    }
    return QVariant::fromValue(rows_[size_t(index.row())].block);
}

QHash<int, QByteArray> PresentedBlocks::roleNames() const {
    return {{BlockRole, "block"}};
}

QStringList PresentedBlocks::keys() const {
    QStringList keys;
    for (const Row& row : rows_) {
        keys << row.key;
    }
    return keys;
}
