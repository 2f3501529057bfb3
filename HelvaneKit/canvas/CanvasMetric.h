#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One tile of a metrics block; the value is the figure as written, not a number.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
struct CanvasMetric {
    QString label;
    QString value;
    std::optional<QString> delta;

    static std::optional<CanvasMetric> decode(const WireValue& value);

    auto fields() const { return std::tie(label, value, delta); }
    bool operator==(const CanvasMetric& other) const;
};
