/*
 * Turns plain values about a run into the words, colours, symbols and numbers of the editor's
 * preview side. The functions keep no state and know nothing of the run itself, so the caller
 * gathers a State afresh for each answer.
 */
#include "Cuewell/talks/views/EditorLooks.h"

#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>
#include <cmath>

namespace editorlooks {

// 89 seconds are 1.48 minutes and give 1, 90 seconds give 2, and 10 seconds round to 0 and are
// raised to 1.
int minutes(double seconds) {
    return std::max(1, int(std::round(seconds / 60)));
}

Info info(const State& state) {
    // The order is the priority: a rehearsal hides a playing preview, which hides the note, and
    // silence is told before straying from the text.
    if (state.rehearsing) {
        if (state.silent) {
            return {QStringLiteral("I can't hear you yet. Is the right microphone on?"), Look::warn()};
        }
        if (state.away) {
            return {QStringLiteral("That's not in your text, so I'm waiting here. Go on reading whenever you like."),
                    Look::warn()};
        }
        return {QStringLiteral("Just read, at your own pace. Stop and it waits; read another line and it goes there."),
                Look::faint()};
    }
    if (state.playing) {
        return {QStringLiteral(
                    "Running by itself, just to look. It isn't listening. To go at your pace, press Read it out loud."),
                Look::faint()};
    }
    if (state.note) {
        return {*state.note, Look::soft()};
    }
    return {
        QStringLiteral("About %1 min. Read it out loud here first: the slides follow your voice, and only you see it.")
            .arg(minutes(state.length)),
        Look::faint()};
}

double progress(int at, double said, int lines) {
    return std::clamp((at + said) / std::max(lines, 1), 0.0, 1.0);
}

Button readButton(bool rehearsing) {
    if (rehearsing) {
        return {QStringLiteral("Stop"), symbolName("stop.fill")};
    }
    return {QStringLiteral("Read it out loud"), symbolName("mic.fill")};
}

Button previewButton(bool playing) {
    if (playing) {
        return {QStringLiteral("Pause"), symbolName("pause.fill")};
    }
    return {QStringLiteral("Preview"), symbolName("eye")};
}

}  // namespace editorlooks
