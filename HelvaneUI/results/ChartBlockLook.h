#pragma once

#include "HelvaneKit/results/SeriesData.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// A series as a small chart block: the title with the date range and unit,
// the chart (bars with their values, or straight segments with a dot on
// each point), the source naming the points without data, and on request
// the points as a table. The chart is hidden from assistive technology; the
// block speaks every point instead.
struct ChartBlockLook {
    static constexpr double spacing = 8;
    static constexpr double height = 150;
    static constexpr double compactHeight = 60;

    struct TableRow {
        QString x;
        QString value;
    };

    QString title;
    QString trailing;
    QString axisTitle;
    double chartHeight = height;
    bool annotations = true;
    QString footer;
    ResultColour footerColour = ResultColour::muted;
    bool showsToggle = true;
    QString showTable;
    QString hideTable;
    QList<TableRow> table;
    QString summary;

    static ChartBlockLook of(const SeriesData& data, bool compact);
    // The categories of the points without a value, in payload order.
    static QStringList gaps(const SeriesData& data);
    // The y axis title: the unit without a label, the label alone when it
    // is the unit in other letters' case, else "label (unit)".
    static QString axisTitleOf(const SeriesData& data);
    // The bars' and the line's fixed grey.
    static QColor markColour();
};
