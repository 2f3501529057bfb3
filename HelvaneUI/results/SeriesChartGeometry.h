#pragma once

#include "HelvaneKit/results/SeriesData.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// Where a result chart draws what for a size: the plot under leading value
// labels and over the category labels, the y ticks of the 1-2-5 rule (0
// always inside), one slot per point's category in payload order (points
// without a value keep their slot), bars with small round corners or a line
// through the valued points, and which category labels fit (every k-th when
// not all do). A value that is not finite has no place and is left out.
struct SeriesChartGeometry {
    static constexpr double barShare = 0.6;
    static constexpr double barRadius = 3;
    static constexpr double labelGap = 4;
    static constexpr double annotationGap = 2;
    static constexpr double lineWidth = 2;
    static constexpr double dotSide = 5;

    enum class Line {
        // Straight segments between the points.
        straight,
        // A monotone cubic (Fritsch–Carlson): no overshoot between points.
        monotone
    };

    struct Options {
        double width = 0;
        double height = 0;
        QFont labelFont;
        // The bars' value labels above them, in this font, when given.
        bool annotations = false;
        QFont annotationFont;
        Line line = Line::straight;
        // Room kept at the leading edge for a turned axis title.
        double leadingTitle = 0;
    };

    struct Tick {
        double y = 0;
        QString label;
    };
    struct Label {
        double centreX = 0;
        QString text;
    };
    struct Annotation {
        double centreX = 0;
        double bottom = 0;
        QString text;
    };

    QRectF plot;
    double low = 0;
    double high = 1;
    QList<Tick> ticks;
    QList<Label> labels;
    QList<QRectF> bars;
    QList<Annotation> annotations;
    // SVG path data of the line, empty for bars or fewer than one point.
    QString linePath;
    QList<QPointF> linePoints;

    static SeriesChartGeometry of(const SeriesData& data, const Options& options);

    // The line through the points as SVG path data.
    static QString straightPath(const QList<QPointF>& points);
    static QString monotonePath(const QList<QPointF>& points);
};
