/*
 * Brings the stored list to a new one by single-row removals, moves, inserts and updates, each
 * announced to the attached views. `setValues` drives this: it matches old and new values through
 * `identity` and leaves changed contents to `update`. The stored list and the announcements must
 * stay in step, so each change to `values_` sits between its begin and end call or is followed by
 * `dataChanged`.
 */
#include "Cuewell/prompter/views/KeyedRows.h"

void KeyedRows::setKey(const QString& key) {
    if (key_ == key) {
        return;
    }
    // The values stay, but what identifies them changes, so the views are told to start afresh.
    beginResetModel();
    key_ = key;
    endResetModel();
    emit keyChanged();
}

// A value without the key's field yields an invalid variant as its identity.
QVariant KeyedRows::identity(const QVariant& value, qsizetype position) const {
    return key_.isEmpty() ? QVariant(position) : value.toMap().value(key_);
}

void KeyedRows::update(qsizetype row, const QVariant& value) {
    if (values_.at(row) == value) {
        return;
    }
    values_[row] = value;
    const QModelIndex at = index(int(row));
    emit dataChanged(at, at, {valueRole});
}

void KeyedRows::setValues(const QVariantList& values) {
    if (values_ == values) {
        return;
    }
    // The rows whose identity is gone leave first.
    QVariantList identities;
    for (qsizetype i = 0; i < values.size(); ++i) {
        identities.append(identity(values.at(i), i));
    }
    // Going from the last row up keeps the numbers of the rows still to be checked valid after a
    // removal. Without a key, the identities are positions, so going from five values to three
    // removes rows 4 and 3.
    for (qsizetype row = values_.size() - 1; row >= 0; --row) {
        if (!identities.contains(identity(values_.at(row), row))) {
            beginRemoveRows(QModelIndex(), int(row), int(row));
            values_.removeAt(row);
            endRemoveRows();
        }
    }
    // Then, place by place, a row stays, moves up from further down, or
    // comes in.
    for (qsizetype place = 0; place < values.size(); ++place) {
        const QVariant& wanted = identities.at(place);
        qsizetype found = -1;
        // Rows before `place` are already settled, so the search starts there. From a, b, c to c,
        // a: b has left, c moves from row 1 to 0, and a is then found at row 1.
        for (qsizetype row = place; row < values_.size(); ++row) {
            if (identity(values_.at(row), row) == wanted) {
                found = row;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows(QModelIndex(), int(place), int(place));
            values_.insert(place, values.at(place));
            endInsertRows();
            continue;
        }
        if (found != place) {
            // `found` lies below `place` here, so the destination row is simply `place`; a move
            // downwards would have to name the row after the target.
            beginMoveRows(QModelIndex(), int(found), int(found), QModelIndex(), int(place));
            values_.move(found, place);
            endMoveRows();
        }
        // A row that stayed or moved may carry new fields under the same identity.
        update(place, values.at(place));
    }
    emit valuesChanged();
}

int KeyedRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(values_.size());
}

QVariant KeyedRows::data(const QModelIndex& index, int role) const {
    if (role != valueRole || !index.isValid() || index.row() >= values_.size()) {
        return {};
    }
    return values_.at(index.row());
}

QHash<int, QByteArray> KeyedRows::roleNames() const {
    return {{valueRole, QByteArrayLiteral("value")}};
}
