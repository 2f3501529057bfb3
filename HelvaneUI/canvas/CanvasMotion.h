#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <chrono>

// The motion of a canvas column: how its blocks come in, how the column
// follows a new revision, a reorder and a drop, and how the drag handle
// shows.
namespace canvasmotion {

// The reveal: the first block this long after a new canvas arrives, each
// further one this long after the one before.
constexpr std::chrono::milliseconds firstBlock{72};
constexpr std::chrono::milliseconds nextBlock{40};

// Each revealed block enters with this spring.
Motion reveal();
// The column's layout follows a new revision of the same canvas.
Motion revision();
// The blocks move to their new slots while a block is dragged past them.
Motion reorder(bool reduceMotion);
// The dropped block settles into its slot.
Motion drop(bool reduceMotion);
// The drag handle shows and hides as the pointer enters and leaves.
Motion hover();

}  // namespace canvasmotion
