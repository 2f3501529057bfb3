#pragma once

#include "HelvaneKit/results/ResultDataResolver.h"

#include <QHash>

// The nine sample payloads, built once on first read and never changed.
namespace FixtureResults {
const QHash<QString, ResultData>& all();
}

// Serves the sample payloads, and says they are sample data, so result
// widgets can be shown filled without a server.
class FixtureResultResolver final : public ResultDataResolver {
public:
    FixtureResultResolver() = default;

    DataProvenance provenance() const override { return DataProvenance::fixture(); }
    // A copy of the payload whose key is exactly the reference.
    std::optional<ResultData> data(const QString& reference) const override;
};
