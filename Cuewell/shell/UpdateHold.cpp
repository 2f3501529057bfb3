/*
 * Names one reason to hold an update, testing call, prompter, introduction and windows in that
 * order; the first match hides the rest.
 */
#include "Cuewell/shell/UpdateHold.h"

#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/updater/Updater.h"

std::optional<QString> UpdateHold::reason(const State& state) {
    if (state.callRunning) {
        return Updater::callRunning();
    }
    if (state.prompterShown) {
        return shelltexts::prompterOpen();
    }
    if (state.notchShow) {
        return shelltexts::introductionPlaying();
    }
    if (!state.windows.isEmpty()) {
        // Only the first window's title is used, however many are open.
        return shelltexts::windowOpen(state.windows.constFirst());
    }
    return std::nullopt;
}
