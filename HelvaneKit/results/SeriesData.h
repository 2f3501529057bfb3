#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The data of one chart: points in the order given, possibly of several
// named series. A point without a y value is a gap in the data.
struct SeriesData : FieldwiseValue<SeriesData> {
    enum class Style {
        line,
        bar
    };

    struct Point : FieldwiseValue<Point> {
        Point() = default;
        Point(QString x, std::optional<double> y, QString series) : x(std::move(x)), y(y), series(std::move(series)) {}

        // The x position as a label: a day, a week, a category.
        QString x;
        // Compares as a number: NaN equals nothing, -0 equals +0.
        std::optional<double> y;
        QString series;

        auto fields() const { return std::tie(x, y, series); }
    };

    SeriesData() = default;
    // The axis captions start empty and the date range absent.
    SeriesData(QString title, QString unit, Style style, QList<Point> points, QString confidence, QString source)
        : title(std::move(title)),
          unit(std::move(unit)),
          style(style),
          points(std::move(points)),
          confidence(std::move(confidence)),
          source(std::move(source)) {}

    QString title;
    // The unit of the y values.
    QString unit;
    QString xLabel;
    QString yLabel;
    std::optional<QString> dateRange;
    Style style = Style::line;
    QList<Point> points;
    // How far the numbers can be trusted, as a short display text.
    QString confidence;
    QString source;

    auto fields() const { return std::tie(title, unit, xLabel, yLabel, dateRange, style, points, confidence, source); }
};

template <>
struct WireNames<SeriesData::Style> {
    static constexpr std::array<WireName<SeriesData::Style>, 2> table{{
        {SeriesData::Style::line, u"line"},
        {SeriesData::Style::bar, u"bar"},
    }};
};
