/*
 * Takes one snapshot of the prompter and the static hooks of PrompterHost, as a plain value that
 * the card's look functions can work from and that can be compared with another. Session values
 * are read first, then the hooks; a view hook that is not set leaves its field at the default.
 */
#include "Cuewell/prompter/views/SetupCardState.h"

#include "Cuewell/prompter/Prompter.h"

SetupCardState SetupCardState::of(Prompter& prompter) {
    SetupCardState state;
    state.mode = prompter.mode();
    state.status = prompter.status();
    state.signInNeeded = prompter.signInNeeded();
    state.starting = prompter.starting();
    state.script = prompter.script();
    state.brief = prompter.brief();
    state.talk = prompter.talk();
    state.briefs = prompter.briefs();
    state.briefAsks = prompter.briefAsks();
    state.answersInTalk = prompter.answersInTalk();
    state.instant = prompter.instant();
    state.model = prompter.model();
    state.listen = prompter.listen();
    state.watch = prompter.watch();
    state.focus = prompter.focus();
    state.languageTitle = prompter.languageTitle();
    state.scriptLanguage = prompter.scriptLanguage();
    state.mine = prompter.mine();
    state.other = prompter.other();
    state.cuesMine = prompter.cuesMine();
    state.engine = prompter.engine();
    state.hasElevenKey = prompter.hasElevenKey();
    state.voiceTitle = prompter.voiceTitle();
    state.context = prompter.context();
    state.unreadable = prompter.unreadable();
    state.fileSizes = prompter.fileSizes();
    state.filesSummary = prompter.filesSummary();

    state.tidy = PrompterHost::tidy;
    state.myVoice = PrompterHost::myVoice;
    // Only whether this hook is set is kept. The options panel shows its languages row and the
    // talk button's chevron by it.
    state.openYou = bool(PrompterHost::openYou);
    if (PrompterHost::workRow) {
        state.workRow = PrompterHost::workRow(prompter);
    }
    if (PrompterHost::deck) {
        state.deck = PrompterHost::deck(prompter);
    }
    if (PrompterHost::deckChip) {
        state.deckChip = PrompterHost::deckChip();
    }
    if (PrompterHost::deckSources) {
        state.deckSources = PrompterHost::deckSources();
    }
    if (PrompterHost::choices) {
        state.choices = PrompterHost::choices();
    }
    // The host is asked about the model copied above, so this step has to stay after state.model
    // is set.
    if (PrompterHost::title) {
        state.modelTitle = PrompterHost::title(state.model);
    }
    return state;
}
