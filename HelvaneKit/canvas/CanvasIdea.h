#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>

#include <optional>
#include <tuple>

// One row of an ideas block.
// Decoded strictly: a required key must be present with its JSON type, an
// optional key may be absent or null but not of another type; one bad
// field fails the record (and the block then shows an empty list).
struct CanvasIdea {
    QString title;
    std::optional<QString> detail;
    std::optional<QString> tag;
    std::optional<qint64> score;

    static std::optional<CanvasIdea> decode(const WireValue& value);

    auto fields() const { return std::tie(title, detail, tag, score); }
    bool operator==(const CanvasIdea& other) const;
};
