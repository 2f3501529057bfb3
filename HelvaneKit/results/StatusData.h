#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

// A status in a few words and a sentence that explains it.
struct StatusData : FieldwiseValue<StatusData> {
    StatusData() = default;
    StatusData(QString label, QString detail) : label(std::move(label)), detail(std::move(detail)) {}

    QString label;
    QString detail;

    auto fields() const { return std::tie(label, detail); }
};
