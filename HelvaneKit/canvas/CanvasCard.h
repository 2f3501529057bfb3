#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One row of a cards block.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
// state: a CanvasState word as the AI wrote it, whether or not it is one of the six.
struct CanvasCard {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> badge;
    std::optional<QString> state;

    static std::optional<CanvasCard> decode(const WireValue& value);

    auto fields() const { return std::tie(title, subtitle, badge, state); }
    bool operator==(const CanvasCard& other) const;
};
