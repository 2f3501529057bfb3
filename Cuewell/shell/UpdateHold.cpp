#include "Cuewell/shell/UpdateHold.h"

#include "Cuewell/shell/ShellTexts.h"

std::optional<QString> UpdateHold::reason(const State& state) {
    if (state.callRunning) {
        return ShellTexts::callRunning();
    }
    if (state.prompterShown) {
        return ShellTexts::prompterOpen();
    }
    if (state.notchShow) {
        return ShellTexts::introductionPlaying();
    }
    if (!state.windows.isEmpty()) {
        return ShellTexts::windowOpen(state.windows.constFirst());
    }
    return std::nullopt;
}
