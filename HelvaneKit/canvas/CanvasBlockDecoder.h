#pragma once

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneKit/contracts/WireValue.h"

#include <optional>

// Reads one block object by its kind word, with the shared reading rules of
// CanvasReading and the limits of each kind.
class CanvasBlockDecoder {
public:
    CanvasBlockDecoder() = delete;

    // depth: 1 for a block of the canvas itself, one more inside each group.
    // Nothing only when the value is not a JSON object.
    static std::optional<CanvasBlock> decode(const WireValue& value, int depth);
};
