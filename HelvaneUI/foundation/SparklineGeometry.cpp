/*
 * Scales a series to its own least and greatest present values, then walks the points once to
 * build the line, the fill and the end dot together. Absent values still take a step in x, so
 * neighbours do not slide together. The line starts a new subpath after each gap, while the fill
 * waits until a run of points is complete.
 */
#include "HelvaneUI/foundation/SparklineGeometry.h"

#include <algorithm>

QList<std::optional<QPointF>> SparklineGeometry::points(const QList<std::optional<double>>& values,
                                                        const QSizeF& size) {
    double lo = 0;
    double hi = 1;
    bool any = false;
    for (const auto& value : values) {
        if (!value) {
            continue;
        }
        // The first present value replaces both starting bounds, so the 0 and 1 never widen the
        // range of real data.
        lo = any ? std::min(lo, *value) : *value;
        hi = any ? std::max(hi, *value) : *value;
        any = true;
    }
    // Without this a flat series such as 5, 5 would divide zero by zero below; now both points
    // land at 0.93 of the height.
    hi = std::max(hi, lo + 0.0001);
    const double w = size.width();
    const double h = size.height();
    const double step = values.size() < 2 ? 0 : w / double(values.size() - 1);
    QList<std::optional<QPointF>> points;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values[i]) {
            points << std::nullopt;
            continue;
        }
        // Painter y grows downward, hence the 1 minus. At height 100 the greatest value sits at 7
        // and the least at 93.
        points << QPointF(step * double(i), h * 0.07 + h * (1 - (*values[i] - lo) / (hi - lo)) * 0.86);
    }
    return points;
}

SparklineGeometry SparklineGeometry::of(const QList<std::optional<double>>& values, const QSizeF& size) {
    const QList<std::optional<QPointF>> at = points(values, size);
    SparklineGeometry geometry;
    bool previousPresent = false;
    QList<QPointF> run;
    auto closeRun = [&] {
        // A lone point encloses no area, so it gets no fill, though it can still set the end dot.
        if (run.size() >= 2) {
            geometry.fill.moveTo(run.first().x(), size.height());
            for (const QPointF& point : run) {
                geometry.fill.lineTo(point);
            }
            geometry.fill.lineTo(run.last().x(), size.height());
            geometry.fill.closeSubpath();
        }
        run.clear();
    };
    for (const auto& point : at) {
        if (!point) {
            previousPresent = false;
            closeRun();
            continue;
        }
        if (previousPresent) {
            geometry.line.lineTo(*point);
        } else {
            geometry.line.moveTo(*point);
        }
        previousPresent = true;
        run << *point;
        geometry.endDot = *point;
    }
    // A series that ends on a present value leaves its last run open, and its fill is added here.
    closeRun();
    return geometry;
}
