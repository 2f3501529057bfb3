#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One row of a timeline; the time is shown as written, never parsed.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
// state: a CanvasState word as written.
struct CanvasMoment {
    QString time;
    QString title;
    std::optional<QString> detail;
    std::optional<QString> state;

    static std::optional<CanvasMoment> decode(const WireValue& value);

    auto fields() const { return std::tie(time, title, detail, state); }
    bool operator==(const CanvasMoment& other) const;
};
