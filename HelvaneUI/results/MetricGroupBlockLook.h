#pragma once

#include "HelvaneKit/results/MetricData.h"

#include <QFont>
#include <QList>
#include <QString>

// A row of up to four metrics, each a value over a label, with a thin rule
// before every metric but the first.
struct MetricGroupBlockLook {
    static constexpr qsizetype fullCount = 4;
    static constexpr qsizetype compactCount = 2;
    static constexpr double cellSpacing = 1;
    static constexpr double leadingGap = 12;
    static constexpr double ruleWidth = 1;
    static constexpr double ruleHeight = 26;

    struct Cell {
        QString value;
        QString label;
        // Whether a rule stands in the gap before this cell.
        bool rule = false;
        double leadingPadding = 0;
        // Value then label, read as one item.
        QString accessibleName;
    };

    QList<Cell> cells;
    // The value face: equal-width digits, so values of equal length line up.
    QFont valueFont;
    QFont labelFont;
    double verticalPadding = 0;

    static MetricGroupBlockLook of(const QList<MetricData>& metrics, bool compact);
};
