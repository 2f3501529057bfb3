#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

#include <optional>

// One figure, already formatted with its unit or currency sign as shown.
struct MetricData : FieldwiseValue<MetricData> {
    MetricData() = default;
    MetricData(QString label, QString value, std::optional<QString> delta, QString source)
        : label(std::move(label)), value(std::move(value)), delta(std::move(delta)), source(std::move(source)) {}

    QString label;
    QString value;
    // The change shown beside the value.
    std::optional<QString> delta;
    QString source;

    auto fields() const { return std::tie(label, value, delta, source); }
};
