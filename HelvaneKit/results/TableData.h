#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A table; its rows may be only the first part of a larger table, whose full
// row count totalRows gives (never checked against the rows carried).
struct TableData : FieldwiseValue<TableData> {
    struct Column : FieldwiseValue<Column> {
        Column() = default;
        Column(QString id, QString title, std::optional<QString> unit)
            : id(std::move(id)), title(std::move(title)), unit(std::move(unit)) {}

        // The key under which rows hold this column's cell.
        QString id;
        QString title;
        std::optional<QString> unit;

        auto fields() const { return std::tie(id, title, unit); }
    };

    struct Row : FieldwiseValue<Row> {
        Row() = default;
        Row(QString id, QMap<QString, QString> cells) : id(std::move(id)), cells(std::move(cells)) {}

        QString id;
        // Cell texts by column id; the order they were filled in means nothing.
        QMap<QString, QString> cells;

        auto fields() const { return std::tie(id, cells); }
    };

    TableData() = default;
    // Without a total, the table is as long as the rows given.
    TableData(QString title, QList<Column> columns, QList<Row> rows, std::optional<qint64> totalRows, QString source)
        : title(std::move(title)),
          columns(std::move(columns)),
          rows(std::move(rows)),
          totalRows(totalRows.value_or(this->rows.size())),
          source(std::move(source)) {}

    QString title;
    QList<Column> columns;
    QList<Row> rows;
    qint64 totalRows = 0;
    QString source;

    auto fields() const { return std::tie(title, columns, rows, totalRows, source); }
};
