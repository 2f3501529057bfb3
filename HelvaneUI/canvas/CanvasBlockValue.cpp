/*
 * Moves each block into its own shared allocation, which copies of the value share.
 */
#include "CanvasBlockValue.h"

#include <utility>

CanvasBlockValue::CanvasBlockValue() : block_(std::make_shared<const CanvasBlock>(canvasblocks::Text{})) {}

CanvasBlockValue::CanvasBlockValue(CanvasBlock block) : block_(std::make_shared<const CanvasBlock>(std::move(block))) {}
