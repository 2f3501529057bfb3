/*
 * Keeps one process-wide pointer, not owned here and null until setShared() provides a target.
 */
#include "Cuewell/shell/HookTarget.h"

namespace {
HookTarget* current = nullptr;
}

HookTarget* HookTarget::shared() {
    return current;
}

void HookTarget::setShared(HookTarget* target) {
    current = target;
}
