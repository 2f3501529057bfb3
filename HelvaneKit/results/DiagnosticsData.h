#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QStringList>

// Technical output that goes with a result; truncated when the lines were cut
// short.
struct DiagnosticsData : FieldwiseValue<DiagnosticsData> {
    DiagnosticsData() = default;
    DiagnosticsData(QStringList lines, bool truncated) : lines(std::move(lines)), truncated(truncated) {}

    QStringList lines;
    bool truncated = false;

    auto fields() const { return std::tie(lines, truncated); }
};
