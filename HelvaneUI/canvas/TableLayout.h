#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

#include <vector>

// How a table block lays out: a header row of plain texts (when there are
// columns) over a divider, then a row per entry of cells of inline
// Markdown, three lines at most, lined up in columns by position. Each
// column is as wide as its widest text while all fit; when they do not,
// the narrow columns keep their widths and the others share the rest
// evenly. The tile is as wide as its columns, up to the width given.
struct TableLayout {
    static constexpr double columnSpacing = 14;
    static constexpr double rowSpacing = 6;
    static constexpr double padding = 10;
    static constexpr double radius = 11;
    static constexpr double dividerHeight = 1;
    static constexpr int cellLines = 3;

    static QFont headerFont();
    static QFont cellFont();
    static QColor fill();
    static QColor divider();

    // The number of columns: the header's, or more where a row has more cells.
    int columns = 0;
    QList<double> widths;
    // The tile's width, its padding included.
    double width = 0;

    static TableLayout of(const QStringList& columns, const std::vector<QStringList>& rows, double width);
    // The widths for columns that want `natural` widths in `available`.
    static QList<double> columnWidths(const QList<double>& natural, double available);
    // The width a cell's text takes on one line (each of its lines, for a
    // text with line breaks), its Markdown read.
    static double cellWidth(const QString& markdown);
    static double headerWidth(const QString& text);
};
