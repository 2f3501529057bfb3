/*
 * Parses the state name first; an unknown one yields a default-constructed StateTrailing.
 */
#include "HelvaneUI/phone/PhoneStateMarks.h"

StateTrailing PhoneStateMarks::of(const QString& state, const Palette& palette) {
    const std::optional<TaskState> known = TaskState::fromRawValue(state);
    return known ? stateTrailing(*known, palette) : StateTrailing();
}
