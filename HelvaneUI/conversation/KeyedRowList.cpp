/*
 * Feeds a view from a list of maps while disturbing as few of its items as it can. replace
 * compares the keys of the old and new rows and then either inserts at the front and updates in
 * place, or resets the model. data finds a value by turning the role number back into the name the
 * constructor gave it.
 */
#include "HelvaneUI/conversation/KeyedRowList.h"

#include <algorithm>

namespace {

QVariant keyOf(const QVariantMap& row) {
    return row.value(QStringLiteral("key"));
}

}  // namespace

KeyedRowList::KeyedRowList(const QList<QByteArray>& roles, QObject* parent) : QAbstractListModel(parent) {
    int role = Qt::UserRole + 1;
    for (const QByteArray& name : roles) {
        roles_.insert(role++, name);
    }
}

void KeyedRowList::replace(const QList<QVariantMap>& rows) {
    // Old rows b, c and new rows a, b, c give added = 1, and b, c are compared from index 1. A row
    // added at the end or a changed order fails the comparison and resets; fewer rows make `added`
    // negative, which is tested before the iterator is moved.
    const qsizetype added = rows.size() - rows_.size();
    const bool sameIdsAfter = added >= 0 && std::equal(rows_.cbegin(), rows_.cend(), rows.cbegin() + added,
                                                       [](const QVariantMap& old, const QVariantMap& now) {
                                                           return keyOf(old) == keyOf(now);
                                                       });
    if (!sameIdsAfter) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
        emit countChanged();
        return;
    }
    if (added > 0) {
        // The last row is inclusive, hence the - 1.
        beginInsertRows(QModelIndex(), 0, int(added) - 1);
        rows_ = rows.mid(0, added) + rows_;
        endInsertRows();
        emit countChanged();
    }
    // rows_ now has the new length and order, so both lists can be read at the same index.
    for (qsizetype row = added; row < rows.size(); ++row) {
        if (rows_.at(row) != rows.at(row)) {
            rows_[row] = rows.at(row);
            const QModelIndex changed = index(int(row));
            emit dataChanged(changed, changed);
        }
    }
}

int KeyedRowList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant KeyedRowList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    return rows_.at(index.row()).value(QString::fromUtf8(roles_.value(role)));
}

QHash<int, QByteArray> KeyedRowList::roleNames() const {
    return roles_;
}
