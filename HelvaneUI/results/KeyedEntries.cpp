/*
 * Holds a flat list model that edits itself into a new list with the smallest row signals it can
 * find by key. Each change of entries_ sits between its begin and end call, which Qt's views need
 * to stay in step.
 */
#include "KeyedEntries.h"

#include <QSet>

KeyedEntries::KeyedEntries(QObject* parent) : QAbstractListModel(parent) {}

void KeyedEntries::show(const QList<Entry>& entries) {
    QSet<QString> kept;
    kept.reserve(entries.size());
    for (const Entry& entry : entries) {
        kept.insert(entry.key);
    }
    // Going from the end keeps the rows still to be checked at their index after a removal.
    for (qsizetype row = entries_.size() - 1; row >= 0; --row) {
        if (!kept.contains(entries_[row].key)) {
            beginRemoveRows({}, int(row), int(row));
            entries_.removeAt(row);
            endRemoveRows();
        }
    }
    // Where each remaining key stands now; moves keep it up to date.
    for (qsizetype place = 0; place < entries.size(); ++place) {
        const Entry& wanted = entries[place];
        qsizetype from = -1;
        // Rows before `place` are already final, so the search starts there. From A, B, C to C, A,
        // D: B is removed, C moves to 0, A stays and D is inserted at 2.
        for (qsizetype at = place; at < entries_.size(); ++at) {
            if (entries_[at].key == wanted.key) {
                from = at;
                break;
            }
        }
        if (from < 0) {
            beginInsertRows({}, int(place), int(place));
            entries_.insert(place, wanted);
            endInsertRows();
            continue;
        }
        if (from != place) {
            // `from` is always greater than `place` here, so Qt's "insert before" row equals the
            // index QList::move uses.
            beginMoveRows({}, int(from), int(from), {}, int(place));
            entries_.move(from, place);
            endMoveRows();
        }
        if (entries_[place].fields != wanted.fields) {
            entries_[place].fields = wanted.fields;
            const QModelIndex changed = index(int(place));
            emit dataChanged(changed, changed, {EntryRole});
        }
    }
}

int KeyedEntries::rowCount(const QModelIndex& parent) const {
    // A flat list has rows under the root only.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant KeyedEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size() || role != EntryRole) {
        return {};
    }
    return entries_[index.row()].fields;
}

QHash<int, QByteArray> KeyedEntries::roleNames() const {
    return {{EntryRole, "entry"}};
}

QStringList KeyedEntries::keys() const {
    QStringList keys;
    for (const Entry& entry : entries_) {
        keys << entry.key;
    }
    return keys;
}
