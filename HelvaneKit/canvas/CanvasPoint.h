#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One value of a chart.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
struct CanvasPoint {
    QString label;
    double value = 0;

    static std::optional<CanvasPoint> decode(const WireValue& value);

    auto fields() const { return std::tie(label, value); }
    bool operator==(const CanvasPoint& other) const;
};
