#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One entry of a checklist or steps block.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
// state: a CanvasState word as written.
struct CanvasItem {
    QString text;
    std::optional<bool> done;
    std::optional<QString> state;

    static std::optional<CanvasItem> decode(const WireValue& value);

    auto fields() const { return std::tie(text, done, state); }
    bool operator==(const CanvasItem& other) const;
};
