#pragma once

#include "HelvaneKit/canvas/CanvasPoint.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// Where a chart block draws what: its axes, fixed by the values, and its
// marks, drawn at a share of the values while the chart rises. The chart is
// 150 tall and as wide as it is given; y runs over ticks of the 1-2-5 rule
// that cover 0 and every value, x over the labels as categories in order.
struct ChartGeometry {
    static constexpr double height = 150;
    static constexpr double barShare = 0.6;
    static constexpr double barRadius = 4;
    static constexpr double lineWidth = 2;
    static constexpr double labelGap = 6;
    static constexpr int idealTicks = 5;

    static QFont labelFont();
    // Working blue, the chart's one colour, in both schemes, and the
    // translucent lines and labels of its axes: white on a dark window,
    // black on a light one.
    static QColor blue();
    static QColor areaTop();
    static QColor barTop();
    static QColor gridLine(bool dark);
    static QColor yLabel(bool dark);
    static QColor xLabel(bool dark);

    struct Tick {
        double value = 0;
        double y = 0;
        QString label;
        bool operator==(const Tick&) const = default;
    };
    struct Label {
        QString text;
        double centreX = 0;
        bool operator==(const Label&) const = default;
    };

    // Exactly "line" draws a line over an area; anything else draws bars.
    static bool drawsLine(const QString& style);
    // The value series' name: the unit, or "value" without one.
    static QString seriesName(const std::optional<QString>& unit);

    // About five round steps (1, 2 or 5 times a power of ten) from a
    // multiple at or under the lowest value to one at or over the highest;
    // 0 is always inside. Equal ends (no values, all 0) span 0 to 1.
    static QList<double> ticks(double lowest, double highest);
    // Every stride-th label is shown: 1 when all fit their bands.
    static int labelStride(const QList<double>& labelWidths, double band);

    struct Axes {
        QRectF plot;
        double low = 0;
        double high = 1;
        QList<Tick> ticks;
        QList<Label> labels;
        int stride = 1;
    };
    // The axes of a chart `width` wide and `chartHeight` tall.
    static Axes axes(const std::vector<CanvasPoint>& points, double width, double chartHeight = height);

    struct Marks {
        QString line;               // SVG path data of the line, empty for bars
        QString area;               // and of the area under it
        double areaTop = 0;         // the area's gradient runs from here
        double areaBottom = 0;      // to here
        QList<QRectF> bars;         // one per point, for bars
        QList<QPointF> linePoints;  // the line's points, for the line
    };
    // The marks at `grow` (0 to 1, or past 1 while the spring overshoots)
    // of every value.
    static Marks marks(const QString& style, const std::vector<CanvasPoint>& points, const Axes& axes, double grow);

    // The line through the points as a centripetal Catmull–Rom curve
    // (alpha 0.5), written as cubic Béziers.
    static QString catmullRom(const QList<QPointF>& points);
};
