#pragma once

#include "HelvaneKit/results/MetricData.h"

#include <QFont>
#include <QString>

#include <optional>

// One metric on the result card: a small label, a large value in equal-width
// digits with the change beside it, and the source; read as one item.
struct MetricResultLook {
    static constexpr double spacing = 4;
    static constexpr double deltaGap = 8;

    QString label;
    QString value;
    std::optional<QString> delta;
    QString source;
    QFont valueFont;
    QString accessibleName;

    static MetricResultLook of(const MetricData& data);
};
