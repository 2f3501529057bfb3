#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>

// The three layers of a sparkline in a view of a given size: the line, the
// fill under each run of present values, and the end dot's centre. An
// absent value is a gap that keeps its horizontal place.
struct SparklineGeometry {
    QPainterPath line;
    QPainterPath fill;
    std::optional<QPointF> endDot;

    static SparklineGeometry of(const QList<std::optional<double>>& values, const QSizeF& size);
    // The points of the present values (gaps give none), for tests and hit checks.
    static QList<std::optional<QPointF>> points(const QList<std::optional<double>>& values, const QSizeF& size);
};
