/*
 * Turns a series and a size into drawing positions: tick lines, category labels, bars or line
 * points, and the line's SVG path. The steps in `of` build on each other: the finite values give
 * the ticks, the widest tick label gives the plot's left edge, and the value-to-y mapping reads
 * the finished plot. Each point then takes an equal share of the plot's width, and the collected
 * line points go to one of the two path builders.
 */
#include "SeriesChartGeometry.h"

#include "HelvaneUI/canvas/ChartGeometry.h"
#include "HelvaneUI/results/WholeNumber.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Decimals follow the step, not the value: 0.05 has a log of about -1.3, floored to -2, so two
// decimals; 20 gives none. The 1e-9 keeps a power of ten whose log falls just under a whole number
// from gaining a decimal. The step must be above 0.
QString seriesTickLabel(double value, double step) {
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    return QLocale().toString(value, 'f', decimals);
}

// The trailing space lets pieces be appended directly; the path builders trim the last one. Unlike
// the tick labels, these numbers ignore the locale, as SVG needs a dot for the decimal point.
QString seriesPoint(QChar command, QPointF point) {
    return QStringLiteral("%1 %2 %3 ").arg(command).arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2);
}

}  // namespace

QString SeriesChartGeometry::straightPath(const QList<QPointF>& points) {
    QString path;
    for (qsizetype i = 0; i < points.size(); ++i) {
        path += seriesPoint(i == 0 ? u'M' : u'L', points[i]);
    }
    return path.trimmed();
}

QString SeriesChartGeometry::monotonePath(const QList<QPointF>& points) {
    const qsizetype n = points.size();
    // Below three points there is at most one segment, and the indexing further down needs at
    // least one secant.
    if (n < 3) {
        return straightPath(points);
    }
    // Secant slopes, then tangents limited so that no segment overshoots.
    QList<double> secants;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Points sharing an x, as in a plot of zero width, count as flat instead of dividing by
        // zero.
        const double dx = points[i + 1].x() - points[i].x();
        secants << (dx == 0 ? 0 : (points[i + 1].y() - points[i].y()) / dx);
    }
    QList<double> tangents(n);
    tangents[0] = secants[0];
    tangents[n - 1] = secants[n - 2];
    for (qsizetype i = 1; i + 1 < n; ++i) {
        // A peak, a valley or a flat neighbour gets a level tangent: secants 2 and -1 give 0,
        // while 2 and 4 give 3.
        tangents[i] = secants[i - 1] * secants[i] <= 0 ? 0 : (secants[i - 1] + secants[i]) / 2;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Both ends of a flat segment must be level for the curve to stay flat, and the divisions
        // below need a secant other than 0.
        if (secants[i] == 0) {
            tangents[i] = 0;
            tangents[i + 1] = 0;
            continue;
        }
        const double a = tangents[i] / secants[i];
        const double b = tangents[i + 1] / secants[i];
        const double length = std::hypot(a, b);
        // With secants 1 and 9 the tangents start as 1, 5 and 9. In the first segment a = 1 and b
        // = 5, length about 5.1, so they shrink to about 0.59 and 2.94. Scaling only ever shrinks
        // a tangent, so a segment already handled stays within the limit.
        if (length > 3) {
            tangents[i] = 3 * a / length * secants[i];
            tangents[i + 1] = 3 * b / length * secants[i];
        }
    }
    QString path = seriesPoint(u'M', points[0]);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Control points a third of the way along, moved by the tangent, give the Bézier curve
        // exactly those slopes at its ends.
        const double third = (points[i + 1].x() - points[i].x()) / 3;
        const QPointF first(points[i].x() + third, points[i].y() + tangents[i] * third);
        const QPointF second(points[i + 1].x() - third, points[i + 1].y() - tangents[i + 1] * third);
        path += seriesPoint(u'C', first) + QStringLiteral("%1 %2 %3 %4 ")
                                               .arg(second.x(), 0, 'f', 2)
                                               .arg(second.y(), 0, 'f', 2)
                                               .arg(points[i + 1].x(), 0, 'f', 2)
                                               .arg(points[i + 1].y(), 0, 'f', 2);
    }
    return path.trimmed();
}

SeriesChartGeometry SeriesChartGeometry::of(const SeriesData& data, const Options& options) {
    SeriesChartGeometry geometry;
    double lowest = 0;
    double highest = 0;
    bool any = false;
    for (const SeriesData::Point& point : data.points) {
        // The first finite value replaces the starting 0s; with none, the range stays 0 to 0.
        if (point.y && std::isfinite(*point.y)) {
            lowest = any ? std::min(lowest, *point.y) : *point.y;
            highest = any ? std::max(highest, *point.y) : *point.y;
            any = true;
        }
    }
    const QList<double> values = ChartGeometry::ticks(lowest, highest);
    geometry.low = values.first();
    // A single tick would make the span 0, by which `yOf` divides, so the top is moved up by 1.
    geometry.high = values.last() > values.first() ? values.last() : values.first() + 1;
    const double step = values.size() > 1 ? values[1] - values[0] : 1;

    const QFontMetricsF labels(options.labelFont);
    double labelWidth = 0;
    QStringList tickTexts;
    for (const double value : values) {
        tickTexts << seriesTickLabel(value, step);
        labelWidth = std::max(labelWidth, labels.horizontalAdvance(tickTexts.last()));
    }
    const double top =
        options.annotations ? QFontMetricsF(options.annotationFont).height() + annotationGap : labels.height() / 2;
    const double left = options.leadingTitle + labelWidth + labelGap;
    const double bottom = labels.height() + labelGap;
    // Sizes too small for the labels give an empty plot, not a negative one.
    geometry.plot =
        QRectF(left, top, std::max(0.0, options.width - left), std::max(0.0, options.height - top - bottom));
    const QRectF& plot = geometry.plot;
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - geometry.low) / (geometry.high - geometry.low) * plot.height();
    };
    // Every k-th tick when their labels would touch on a low chart.
    const double tickSpacing = values.size() > 1 ? plot.height() / double(values.size() - 1) : plot.height();
    // Labels 12 high on ticks 5 apart give 2.4, so every third is kept. The small subtraction lets
    // an exact fit keep them all, and the lower bound on the spacing avoids dividing by 0.
    const auto every = qsizetype(std::max(1.0, std::ceil(labels.height() / std::max(tickSpacing, 1e-9) - 1e-9)));
    for (qsizetype i = 0; i < values.size(); i += every) {
        geometry.ticks.append({yOf(values[i]), tickTexts[i]});
    }

    const qsizetype slotCount = data.points.size();
    const double band = slotCount > 0 ? plot.width() / double(slotCount) : plot.width();
    QList<double> widths;
    for (const SeriesData::Point& point : data.points) {
        widths << labels.horizontalAdvance(point.x);
    }
    const int stride = ChartGeometry::labelStride(widths, band);
    // The baseline of the bars, held inside the plot's range.
    const double zero = yOf(std::clamp(0.0, geometry.low, geometry.high));
    for (qsizetype i = 0; i < slotCount; ++i) {
        const SeriesData::Point& point = data.points[i];
        const double centre = plot.left() + band * (double(i) + 0.5);
        // Labelled before the value is checked, so a category without a value still shows its
        // name.
        if (i % stride == 0) {
            geometry.labels.append({centre, point.x});
        }
        // The slot stays empty, but a line runs straight on from the previous valued point to the
        // next.
        if (!point.y || !std::isfinite(*point.y)) {
            continue;
        }
        const double y = yOf(*point.y);
        if (data.style == SeriesData::Style::bar) {
            const double width = band * barShare;
            // y grows downwards, so the smaller of the two is the top edge: positive bars stand on
            // the baseline and negative ones hang from it.
            geometry.bars.append(QRectF(centre - width / 2, std::min(y, zero), width, std::abs(zero - y)));
            if (options.annotations) {
                geometry.annotations.append({centre, std::min(y, zero) - annotationGap, wholeNumber(*point.y)});
            }
        } else {
            geometry.linePoints.append(QPointF(centre, y));
        }
    }
    // Bars add no line points, which leaves the path empty.
    geometry.linePath =
        options.line == Line::monotone ? monotonePath(geometry.linePoints) : straightPath(geometry.linePoints);
    return geometry;
}
