#pragma once

#include "HelvaneKit/results/SeriesData.h"

#include <QColor>
#include <QString>

// A series on the result card: title and confidence over a chart 120 high
// (bars, or a monotone curve without dots), the source below, and the whole
// card speaking every point.
struct ChartResultLook {
    static constexpr double spacing = 10;
    static constexpr double height = 120;

    QString title;
    QString confidence;
    QString source;
    QString summary;

    static ChartResultLook of(const SeriesData& data);
    // The bars' and the line's fixed grey.
    static QColor markColour();
};
