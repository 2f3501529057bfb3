#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <variant>

// A data series of a result: its points in order; a point without a value
// is a gap.
struct SeriesData {
    struct Point {
        std::optional<double> y;
        bool operator==(const Point&) const = default;
    };
    QList<Point> points;
    bool operator==(const SeriesData&) const = default;
};

// The checks of a test run, each passed, failed or without a result.
struct TestReportData {
    struct Check {
        std::optional<bool> passed;
        bool operator==(const Check&) const = default;
    };
    QList<Check> checks;
    bool operator==(const TestReportData&) const = default;
};

// A comparison of before and after, with how many of its checks passed.
struct BeforeAfterData {
    int checksPassed = 0;
    int checksTotal = 0;
    bool operator==(const BeforeAfterData&) const = default;
};

// One headline figure, already formatted as shown.
struct MetricData {
    QString value;
    bool operator==(const MetricData&) const = default;
};

// The typed payload of a result: one record per kind.
struct ResultData {
    std::variant<SeriesData, TestReportData, BeforeAfterData, MetricData> payload;
    bool operator==(const ResultData&) const = default;
};
