/*
 * Turns a table payload into finished texts and colours, so drawing needs no further rule about
 * what to show. of() drives it: it picks the columns with columnsOf, writes one header from them,
 * then builds each row of rowsOf against that same column list, which keeps cells and headings
 * lined up. The functions hold no state, and an optional limit is what switches on both the row
 * cut and the narrowing of columns.
 */
#include "TableBlockLook.h"

#include <QCoreApplication>

namespace {

// Matched against a column's id, not its title, both to move the column forward and to colour its
// cells.
const QString statusColumn = QStringLiteral("status");

QString columnHeading(const TableData::Column& column) {
    if (!column.unit) {
        return column.title;
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside a title is left as
    // text. "Price" with unit "EUR" gives "Price (EUR)".
    return QCoreApplication::translate("ResultBlocks", "%1 (%2)").arg(column.title, *column.unit);
}

}  // namespace

QList<TableData::Row> TableBlockLook::rowsOf(const TableData& data, std::optional<qint64> limit) {
    if (!limit) {
        return data.rows;
    }
    // first() needs a count between 0 and the list's size, hence the clamp: with 4 rows a limit of
    // 10 gives 4 and a limit of -1 gives 0. Clamping as qint64 comes before the cast, so a huge
    // limit is not cut to a wrong number.
    return data.rows.first(qsizetype(std::clamp<qint64>(*limit, 0, data.rows.size())));
}

QList<TableData::Column> TableBlockLook::columnsOf(const TableData& data, std::optional<qint64> limit) {
    if (!limit || data.columns.size() <= narrowColumns) {
        return data.columns;
    }
    // With columns name, price, status, owner the list becomes name, status, price, owner and is
    // cut to name, status, price.
    QList<TableData::Column> ordered{data.columns.first()};
    const auto status = std::find_if(data.columns.begin(), data.columns.end(),
                                     [](const TableData::Column& column) { return column.id == statusColumn; });
    // When "status" is itself the first column it is already in the list; adding it here would
    // show it twice.
    if (status != data.columns.end() && status != data.columns.begin()) {
        ordered.append(*status);
    }
    for (qsizetype i = 1; i < data.columns.size(); ++i) {
        if (data.columns[i].id != statusColumn) {
            ordered.append(data.columns[i]);
        }
    }
    return ordered.first(narrowColumns);
}

ResultColour TableBlockLook::statusColour(const std::optional<QString>& cell) {
    const QString word = cell.value_or(QString());
    if (word == QStringLiteral("Qualified")) {
        return ResultColour::success;
    }
    if (word == QStringLiteral("Needs verification")) {
        return ResultColour::warning;
    }
    return ResultColour::secondary;
}

QColor TableBlockLook::rowDivider() {
    return QColor(29, 29, 32);
}

TableBlockLook TableBlockLook::of(const TableData& data, std::optional<qint64> limit, bool ranked) {
    TableBlockLook look;
    look.title = data.title;
    // Counts the whole table by totalRows, which may be more than the rows drawn or even carried
    // in the payload.
    look.rowCount = QCoreApplication::translate("ResultBlocks", "%1 rows").arg(data.totalRows);
    const QList<TableData::Column> columns = columnsOf(data, limit);
    if (ranked) {
        look.header << QCoreApplication::translate("ResultBlocks", "#");
    }
    for (const TableData::Column& column : columns) {
        look.header << columnHeading(column);
    }
    const QList<TableData::Row> rows = rowsOf(data, limit);
    for (qsizetype position = 0; position < rows.size(); ++position) {
        const TableData::Row& source = rows[position];
        Row row;
        row.objectName = QStringLiteral("row:") + source.id;
        if (ranked) {
            // The rank is the place among the shown rows, counted from 1. It must come first,
            // under the "#" heading added on the same condition.
            row.cells.append(
                {QCoreApplication::translate("ResultBlocks", "%1").arg(position + 1), ResultColour::secondary});
        }
        for (const TableData::Column& column : columns) {
            const auto found = source.cells.constFind(column.id);
            // Kept optional so that statusColour sees a missing cell as missing, while the text
            // falls back to a dash.
            const std::optional<QString> cell =
                found == source.cells.cend() ? std::nullopt : std::optional<QString>(*found);
            row.cells.append({cell.value_or(QStringLiteral("—")),
                              column.id == statusColumn ? statusColour(cell) : ResultColour::primary});
        }
        QStringList spoken;
        for (const Cell& cell : row.cells) {
            spoken << cell.text;
        }
        row.accessibleName = spoken.join(QStringLiteral(", "));
        look.rows.append(std::move(row));
    }
    // Compares with totalRows rather than the limit, so the note also appears without a limit when
    // the payload carries part of the table: 20 rows of 50 give "Showing 20 of 50".
    if (rows.size() < data.totalRows) {
        look.note =
            QCoreApplication::translate("ResultBlocks", "Showing %1 of %2").arg(rows.size()).arg(data.totalRows);
    }
    look.source = data.source;
    return look;
}
