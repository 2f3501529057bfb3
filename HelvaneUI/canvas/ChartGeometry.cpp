/*
 * Turns a chart's values into axes and then into the shapes drawn over them. `axes` comes first:
 * it picks round ticks, measures their labels to find the plot's rectangle, and thins out the x
 * labels. `marks` then places bars or a line in that rectangle, and can run again for each frame
 * of the rise with the same axes. Both go through `chartValueY`, so marks and grid lines share one
 * scale, and both divide the plot's width by the number of points, so they need the same list.
 * Nothing is kept between calls.
 */
#include "ChartGeometry.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SvgPathText.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

QFont ChartGeometry::labelFont() {
    return Fonts::font(10);
}

QColor ChartGeometry::blue() {
    return QColor(110, 168, 254);
}

QColor ChartGeometry::areaTop() {
    QColor colour = blue();
    colour.setAlphaF(0.25F);
    return colour;
}

// Blue's HSV value is already 254 of 255, so the 12 % on top overflows and QColor takes it off the
// saturation: the bar's top turns paler.
QColor ChartGeometry::barTop() {
    return blue().lighter(112);
}

// On a light window the labels stand as the light palette's tertiary and
// secondary labels do, readable (4.5:1) on the window and on a control.
QColor ChartGeometry::gridLine(bool dark) {
    return dark ? lookcolour::white(0.08) : lookcolour::withOpacity(Qt::black, 0.1);
}

QColor ChartGeometry::yLabel(bool dark) {
    return dark ? lookcolour::white(0.45) : lookcolour::withOpacity(Qt::black, 0.58);
}

QColor ChartGeometry::xLabel(bool dark) {
    return dark ? lookcolour::white(0.55) : lookcolour::withOpacity(Qt::black, 0.72);
}

bool ChartGeometry::drawsLine(const QString& style) {
    return style == QLatin1String("line");
}

// Only a missing unit gives "value"; a unit that is present but empty stays empty.
QString ChartGeometry::seriesName(const std::optional<QString>& unit) {
    return unit.value_or(QStringLiteral("value"));
}

namespace {

// The ticks from the multiple of `step` at or under `lowest` to the one at
// or over `highest`.
QList<double> chartTicksEvery(double step, double lowest, double highest) {
    // Absorbs rounding in the division. A quotient of 3.0000000000000004 that means 3 would
    // otherwise round up to 4 and add an empty step at the end of the axis.
    constexpr double slack = 1e-9;
    const auto first = std::floor(lowest / step + slack);
    const auto last = std::ceil(highest / step - slack);
    QList<double> ticks;
    for (double index = first; index <= last; ++index) {
        // A tick at 0 is exactly 0, never -0.
        ticks << (index == 0 ? 0.0 : index * step);
    }
    return ticks;
}

// The fallback of 1 keeps the logarithm in `chartTickLabel` defined when there are not two ticks
// to subtract.
double chartTickStep(const QList<double>& ticks) {
    return ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
}

QString chartTickLabel(double value, double step) {
    // As many decimals as the step needs: 0.2 has a logarithm of about -0.7, floored to -1, so one
    // decimal; 0.05 gives two, and 20 gives none. The small addend keeps a step of 0.1 that comes
    // out a hair low from getting two.
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    return QLocale().toString(value, 'f', decimals);
}

// `low` lies on the plot's bottom and `high` on its top, as y grows downwards. With 0 to 100 over
// 120 pixels, 25 lies 30 above the bottom. Values outside the domain are not clamped, so an
// overshooting rise can pass the top tick. `high` must differ from `low`.
double chartValueY(double value, const ChartGeometry::Axes& axes) {
    const QRectF& plot = axes.plot;
    return plot.bottom() - (value - axes.low) / (axes.high - axes.low) * plot.height();
}

}  // namespace

QList<double> ChartGeometry::ticks(double lowest, double highest) {
    double low = std::min(0.0, lowest);
    double high = std::max(0.0, highest);
    // An infinite end has no decade to search, so the axis falls back to 0 to 1.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (high - low <= 0) {
        high = low + 1;
    }
    // The round step whose ticks come nearest to the ideal count; of two
    // as near, the wider.
    const int decade = int(std::floor(std::log10(high - low)));
    QList<double> best;
    // Steps are tried from narrow to wide, and `<=` lets the later one win a tie. For 0 to 5, step
    // 1 gives 6 ticks and step 2 gives 4 (0, 2, 4, 6), both one off the ideal 5, so step 2 wins
    // and the axis ends at 6.
    for (int power = decade - 2; power <= decade + 1; ++power) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const QList<double> candidate = chartTicksEvery(mantissa * std::pow(10.0, power), low, high);
            const auto distance = [](const QList<double>& ticks) { return std::abs(ticks.size() - idealTicks); };
            if (best.isEmpty() || distance(candidate) <= distance(best)) {
                best = candidate;
            }
        }
    }
    return best;
}

int ChartGeometry::labelStride(const QList<double>& labelWidths, double band) {
    if (labelWidths.isEmpty() || band <= 0) {
        return 1;
    }
    const double widest = *std::max_element(labelWidths.begin(), labelWidths.end()) + labelGap;
    // A widest label of 44 plus the gap of 6 needs 50; in bands of 20 that is 2.5, so every third
    // label is shown. The result must be at least 1, since `axes` advances its loop by it.
    return std::max(1, int(std::ceil(widest / band - 1e-9)));
}

ChartGeometry::Axes ChartGeometry::axes(const std::vector<CanvasPoint>& points, double width, double chartHeight) {
    Axes axes;
    double lowest = 0;
    double highest = 0;
    for (const CanvasPoint& point : points) {
        lowest = std::min(lowest, point.value);
        highest = std::max(highest, point.value);
    }
    // The order matters from here: the ticks fix the domain and the label texts, the widest text
    // fixes the plot's left edge, and only then can `chartValueY` place the ticks.
    const QList<double> values = ticks(lowest, highest);
    axes.low = values.first();
    axes.high = values.last();
    const QFontMetricsF metrics(labelFont());
    const double step = chartTickStep(values);
    double labelsWidth = 0;
    QStringList labels;
    for (const double value : values) {
        labels << chartTickLabel(value, step);
        labelsWidth = std::max(labelsWidth, std::ceil(metrics.horizontalAdvance(labels.last())));
    }
    // The y labels stand at the leading edge, the x labels under the plot;
    // the top tick's label reaches half a line above it.
    const double top = std::ceil(metrics.height() / 2);
    const double bottom = std::ceil(metrics.height()) + labelGap / 2;
    const double left = labelsWidth + labelGap;
    axes.plot = QRectF(left, top, std::max(0.0, width - left), chartHeight - top - bottom);
    for (qsizetype index = 0; index < values.size(); ++index) {
        axes.ticks << Tick{values[index], chartValueY(values[index], axes), labels[index]};
    }
    // Without points there are no bands to divide the width into; the ticks and the plot are still
    // returned.
    if (points.empty()) {
        return axes;
    }
    const double band = axes.plot.width() / double(points.size());
    QList<double> widths;
    for (const CanvasPoint& point : points) {
        widths << metrics.horizontalAdvance(point.label);
    }
    axes.stride = labelStride(widths, band);
    for (size_t index = 0; index < points.size(); index += size_t(axes.stride)) {
        // Adding half a band centres the label: four points over 200 pixels have bands of 50 and
        // centres at 25, 75, 125 and 175 from the plot's left.
        axes.labels << Label{points[index].label, axes.plot.left() + band * (double(index) + 0.5)};
    }
    return axes;
}

ChartGeometry::Marks ChartGeometry::marks(const QString& style, const std::vector<CanvasPoint>& points,
                                          const Axes& axes, double grow) {
    Marks marks;
    if (points.empty()) {
        return marks;
    }
    const double band = axes.plot.width() / double(points.size());
    // The zero line is the base of both bars and area; it lies inside the plot because the ticks
    // always include 0.
    const double zero = chartValueY(0, axes);
    if (!drawsLine(style)) {
        const double barWidth = band * barShare;
        for (size_t index = 0; index < points.size(); ++index) {
            const double top = chartValueY(points[index].value * grow, axes);
            const double left = axes.plot.left() + band * double(index) + (band - barWidth) / 2;
            // A negative value ends below the zero line, so the two y values are sorted to keep
            // the rectangle's height from going negative.
            marks.bars << QRectF(QPointF(left, std::min(top, zero)), QPointF(left + barWidth, std::max(top, zero)));
        }
        return marks;
    }
    for (size_t index = 0; index < points.size(); ++index) {
        marks.linePoints << QPointF(axes.plot.left() + band * (double(index) + 0.5),
                                    chartValueY(points[index].value * grow, axes));
    }
    marks.line = catmullRom(marks.linePoints);
    // The area between the zero line and the points, in straight segments.
    QPainterPath area;
    area.moveTo(marks.linePoints.first().x(), zero);
    // Both ends start at the zero line, so the gradient's span always includes it: with only
    // positive values it runs from the highest point down to zero, with only negative ones from
    // zero down to the lowest.
    double areaTop = zero;
    double areaBottom = zero;
    for (const QPointF& point : std::as_const(marks.linePoints)) {
        area.lineTo(point);
        areaTop = std::min(areaTop, point.y());
        areaBottom = std::max(areaBottom, point.y());
    }
    area.lineTo(marks.linePoints.last().x(), zero);
    area.closeSubpath();
    // A single point encloses no area, so the path text stays empty.
    if (marks.linePoints.size() > 1) {
        marks.area = svgPathText(area);
    }
    marks.areaTop = areaTop;
    marks.areaBottom = areaBottom;
    return marks;
}

QString ChartGeometry::catmullRom(const QList<QPointF>& points) {
    if (points.isEmpty()) {
        return {};
    }
    QPainterPath path;
    path.moveTo(points.first());
    constexpr double alpha = 0.5;
    // The distance to the power of alpha: for an offset of (3, 4) that is the square root of 5, so
    // `d1 * d1` below is the plain distance again.
    const auto knot = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        return std::pow(d.x() * d.x() + d.y() * d.y(), alpha / 2);
    };
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        // The end points stand in for their missing neighbours.
        const QPointF p0 = points[std::max<qsizetype>(0, index - 1)];
        const QPointF p1 = points[index];
        const QPointF p2 = points[index + 1];
        const QPointF p3 = points[std::min(points.size() - 1, index + 2)];
        const double d1 = knot(p0, p1);
        const double d2 = knot(p1, p2);
        const double d3 = knot(p2, p3);
        QPointF c1 = p1;
        QPointF c2 = p2;
        // A distance of 0, as at the curve's ends or between equal points, would divide by zero,
        // so the control point stays on its own end of the segment. With equal distances the
        // formula comes down to p1 + (p2 - p0) / 6.
        if (d1 > 1e-9 && d2 > 1e-9) {
            c1 = (d1 * d1 * p2 - d2 * d2 * p0 + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1) / (3 * d1 * (d1 + d2));
        }
        if (d3 > 1e-9 && d2 > 1e-9) {
            c2 = (d3 * d3 * p1 - d2 * d2 * p3 + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2) / (3 * d3 * (d3 + d2));
        }
        path.cubicTo(c1, c2, p2);
    }
    return svgPathText(path);
}
