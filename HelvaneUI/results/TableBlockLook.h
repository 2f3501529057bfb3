#pragma once

#include "HelvaneKit/results/TableData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A payload table drawn as a compact text table: title and total row
// count, a grid of a header row and the shown rows, a count note when not
// every row is shown, and the source. With a row limit (the small
// surfaces) it also narrows to three columns: the first, "status", the rest.
struct TableBlockLook {
    static constexpr qsizetype narrowColumns = 3;
    static constexpr double headerLineGap = 8;
    static constexpr double columnSpacing = 14;
    static constexpr double headerPadding = 6;
    static constexpr double rowPadding = 7;
    static constexpr double notePadding = 8;
    static constexpr double sourcePadding = 4;
    static constexpr double dividerHeight = 1;

    struct Cell {
        QString text;
        ResultColour colour = ResultColour::primary;
    };
    struct Row {
        // "row:" and the row's id, the name automation finds the row by.
        QString objectName;
        QList<Cell> cells;
        // The cells read as one item.
        QString accessibleName;
    };

    QString title;
    QString rowCount;
    QStringList header;
    QList<Row> rows;
    // "Showing n of total", absent when every row is shown.
    std::optional<QString> note;
    QString source;

    static TableBlockLook of(const TableData& data, std::optional<qint64> limit, bool ranked);

    // The rows drawn: all without a limit, else the first `limit` (none for
    // a negative one).
    static QList<TableData::Row> rowsOf(const TableData& data, std::optional<qint64> limit);
    // The columns drawn: all without a limit or with three or fewer, else
    // the first, the first "status" one, then the others, three at most.
    static QList<TableData::Column> columnsOf(const TableData& data, std::optional<qint64> limit);
    // "Qualified" the success colour, "Needs verification" the warning
    // colour (compared exactly), anything else and no cell the secondary.
    static ResultColour statusColour(const std::optional<QString>& cell);
    // The divider under each data row: a fixed dark grey of the look.
    static QColor rowDivider();
};
