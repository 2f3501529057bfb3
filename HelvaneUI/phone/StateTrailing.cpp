/*
 * Turns a task state and a palette into a plain value, setting the label first and then one mark
 * at most.
 */
#include "HelvaneUI/phone/StateTrailing.h"

StateTrailing stateTrailing(TaskState state, const Palette& palette) {
    StateTrailing trailing;
    trailing.label = state.displayLabel();
    trailing.labelColour = state.isActive() ? palette.primary : palette.secondary;
    // Activity is tested first and wins over the later cases. The dot leaves symbol empty, so
    // hasSymbol() stays false.
    if (state.isActive()) {
        trailing.mark = StateTrailing::Mark::liveDot;
        trailing.markColour = palette.success;
    } else if (state == TaskState::waitingForAuth || state == TaskState::waitingForApproval) {
        trailing.mark = StateTrailing::Mark::raisedHand;
        trailing.symbol = QStringLiteral("hand.raised.fill");
        trailing.markColour = palette.warning;
    } else if (state == TaskState::completed) {
        trailing.mark = StateTrailing::Mark::check;
        trailing.symbol = QStringLiteral("checkmark.circle.fill");
        trailing.markColour = palette.success;
    }
    return trailing;
}
