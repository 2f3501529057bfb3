/*
 * Wraps a canvas in shared storage; the default value also allocates one, so its accessors have a
 * canvas to read.
 */
#include "CanvasViewValue.h"

#include <utility>

namespace {

CanvasView emptyCanvas() {
    return CanvasView({}, std::nullopt, {}, {}, std::nullopt, {}, std::nullopt, 0);
}

}  // namespace

CanvasViewValue::CanvasViewValue() : view_(std::make_shared<const CanvasView>(emptyCanvas())) {}

CanvasViewValue::CanvasViewValue(CanvasView view) : view_(std::make_shared<const CanvasView>(std::move(view))) {}

CanvasBlockValue CanvasViewValue::block(int position) const {
    // Checked while still an int: cast to size_t, a negative position would become a huge index.
    if (position < 0 || position >= count()) {
        return {};
    }
    return CanvasBlockValue(view_->blocks()[size_t(position)]);
}
