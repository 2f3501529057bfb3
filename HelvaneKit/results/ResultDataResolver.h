#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/results/ResultData.h"

#include <QString>

#include <optional>

// Where result widgets fetch the payloads behind their data references, and
// where that data comes from. A reference without a payload yields none.
class ResultDataResolver {
public:
    virtual ~ResultDataResolver() = default;

    virtual DataProvenance provenance() const = 0;
    virtual std::optional<ResultData> data(const QString& reference) const = 0;
};
