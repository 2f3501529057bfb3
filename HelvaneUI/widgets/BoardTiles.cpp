/*
 * Fits the board's rows to a new list by moving, inserting and changing them in place, each step
 * announced to the views between the model's begin and end calls. replace() puts a row in, a later
 * replace() without its id marks it as leaving, and release() takes it out. Rows are plain value
 * maps, so data() only has to turn a role number back into its key.
 */
#include "HelvaneUI/widgets/BoardTiles.h"

using namespace Qt::StringLiterals;

namespace {

// The order fixes the role numbers: "tile" is Qt::UserRole + 1 and "leaving" Qt::UserRole + 5, for
// data() and roleNames() alike.
const QList<QByteArray> roles{"tile", "widget", "tileWidth", "span", "leaving"};

QVariant idOf(const QVariantMap& row) {
    return row.value(u"tile"_s);
}

bool isLeaving(const QVariantMap& row) {
    return row.value(u"leaving"_s).toBool();
}

}  // namespace

BoardTiles::BoardTiles(QObject* parent) : QAbstractListModel(parent) {}

qsizetype BoardTiles::indexOf(const QVariant& id, qsizetype from) const {
    for (qsizetype row = from; row < rows_.size(); ++row) {
        if (idOf(rows_.at(row)) == id) {
            return row;
        }
    }
    return -1;
}

void BoardTiles::replace(const QList<QVariantMap>& rows) {
    // Rows whose id is gone move behind the others, leaving, from the end.
    for (qsizetype row = rows_.size() - 1; row >= 0; --row) {
        const QVariant id = idOf(rows_.at(row));
        const bool stays =
            std::any_of(rows.cbegin(), rows.cend(), [&id](const QVariantMap& now) { return idOf(now) == id; });
        if (stays || isLeaving(rows_.at(row))) {
            continue;
        }
        if (row != rows_.size() - 1) {
            // The model counts the target as the row to land before, the list as the final place:
            // of 4 rows, row 1 goes to 4 here but to 3 in the list.
            beginMoveRows({}, int(row), int(row), {}, int(rows_.size()));
            rows_.move(row, rows_.size() - 1);
            endMoveRows();
        }
        rows_.last().insert(u"leaving"_s, true);
        emit dataChanged(index(int(rows_.size() - 1)), index(int(rows_.size() - 1)));
    }
    // Then each place takes its row: moved up from further down (a leaving
    // one comes back), or new.
    for (qsizetype place = 0; place < rows.size(); ++place) {
        QVariantMap wanted = rows.at(place);
        // Set on every row, so that the comparison below also notices a tile that comes back.
        wanted.insert(u"leaving"_s, false);
        // Earlier places are settled, so the search starts here; an id listed twice gets a second
        // row.
        const qsizetype found = indexOf(idOf(wanted), place);
        if (found < 0) {
            beginInsertRows({}, int(place), int(place));
            rows_.insert(place, wanted);
            endInsertRows();
            continue;
        }
        if (found != place) {
            beginMoveRows({}, int(found), int(found), {}, int(place));
            rows_.move(found, place);
            endMoveRows();
        }
        if (rows_.at(place) != wanted) {
            rows_[place] = wanted;
            emit dataChanged(index(int(place)), index(int(place)));
        }
    }
}

void BoardTiles::release(const QVariant& id) {
    const qsizetype row = indexOf(id, 0);
    // A view may release a tile after its fade although the tile has since come back; such a row
    // stays.
    if (row < 0 || !isLeaving(rows_.at(row))) {
        return;
    }
    beginRemoveRows({}, int(row), int(row));
    rows_.removeAt(row);
    endRemoveRows();
}

int BoardTiles::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant BoardTiles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || role <= Qt::UserRole || role > Qt::UserRole + roles.size()) {
        return {};
    }
    return rows_.at(index.row()).value(QString::fromLatin1(roles.at(role - Qt::UserRole - 1)));
}

QHash<int, QByteArray> BoardTiles::roleNames() const {
    QHash<int, QByteArray> names;
    for (qsizetype role = 0; role < roles.size(); ++role) {
        names.insert(Qt::UserRole + 1 + int(role), roles.at(role));
    }
    return names;
}
