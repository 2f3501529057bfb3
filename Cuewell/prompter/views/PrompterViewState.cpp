/*
 * Copies the session's values and the host's hooks into one plain state, so the looks can be
 * computed later without asking the session again. Most values are taken as they are; a few are
 * reduced to what the view needs, such as a placement to whether it is the island.
 */
#include "Cuewell/prompter/views/PrompterViewState.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallHearing.h"

PrompterViewState PrompterViewState::of(Prompter& prompter) {
    PrompterViewState state;
    state.shown = prompter.shown();
    state.active = prompter.active();
    state.focus = prompter.focus();
    state.docked = prompter.docked();
    state.island = prompter.placement() == PrompterPlacement::island;
    state.open = prompter.open();
    state.water = prompter.water();
    state.strip = prompter.strip();
    state.closedSize = prompter.closedSize();
    state.cut = prompter.cut();
    state.inset = prompter.inset();
    state.mode = prompter.mode();
    state.status = prompter.status();
    state.explanation = prompter.explanation();
    state.explainsUnder = prompter.explainsUnder();
    state.shownLine = prompter.shownLine();
    state.next = prompter.next();
    state.back = prompter.back();
    // Only whether there is an answer is kept, not the answer itself.
    state.talkAnswer = prompter.talkAnswer().has_value();
    state.listen = prompter.listen();
    state.instant = prompter.instant();
    state.watch = prompter.watch();
    state.heard = prompter.heard();
    state.scriptPart = prompter.scriptPart();
    state.scriptPartCount = prompter.scriptPartCount();
    state.spoken = prompter.spoken();
    state.micLevel = prompter.micLevel();
    state.micOn = prompter.micOn();
    state.micVoice = prompter.micVoice();
    state.thinking = prompter.thinking();
    state.running = prompter.running();
    state.canAnswerInTalk = prompter.canAnswerInTalk();
    // The key itself stays out of the state, which holds only that there is one.
    state.scribe = prompter.hearing().scribeKey().has_value();
    state.focusRows = prompter.focusRows();
    state.tidy = PrompterHost::tidy;
    // This hook is a function that may be unset, which gives none, the same as in the default
    // state.
    state.explainKeys = PrompterHost::explainKeys ? PrompterHost::explainKeys() : std::nullopt;
    return state;
}
