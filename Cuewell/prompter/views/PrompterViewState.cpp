#include "Cuewell/prompter/views/PrompterViewState.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallHearing.h"

PrompterViewState PrompterViewState::of(Prompter& prompter) {
    PrompterViewState state;
    state.read(prompter, SessionReads::all());
    return state;
}

void PrompterViewState::read(Prompter& prompter, SessionReads::Reads reads) {
    using Read = SessionReads::Read;
    if (reads & Read::panel) {
        shown = prompter.shown();
        active = prompter.active();
        focus = prompter.focus();
        docked = prompter.docked();
        island = prompter.placement() == PrompterPlacement::island;
        open = prompter.open();
        strip = prompter.strip();
        closedSize = prompter.closedSize();
        cut = prompter.cut();
        inset = prompter.inset();
        tidy = PrompterHost::tidy;
    }
    if (reads & Read::water) {
        water = prompter.water();
    }
    if (reads & Read::line) {
        shownLine = prompter.shownLine();
        back = prompter.back();
    }
    if (reads & Read::next) {
        next = prompter.next();
    }
    if (reads & Read::rows) {
        focusRows = prompter.focusRows();
    }
    if (reads & Read::talk) {
        talkAnswer = prompter.talkAnswer().has_value();
        canAnswerInTalk = prompter.canAnswerInTalk();
    }
    if (reads & Read::status) {
        mode = prompter.mode();
        status = prompter.status();
        heard = prompter.heard();
        scriptPart = prompter.scriptPart();
        scriptPartCount = prompter.scriptPartCount();
    }
    if (reads & Read::switches) {
        listen = prompter.listen();
        instant = prompter.instant();
        watch = prompter.watch();
        thinking = prompter.thinking();
        running = prompter.running();
        explainKeys = PrompterHost::explainKeys ? PrompterHost::explainKeys() : std::nullopt;
    }
    // The engine that hears is not observed: it is read again whenever
    // anything the rows that name it show changes.
    if (reads & (Read::panel | Read::talk | Read::status | Read::switches)) {
        scribe = prompter.hearing().scribeKey().has_value();
    }
    if (reads & Read::explanation) {
        explanation = prompter.explanation();
        explainsUnder = prompter.explainsUnder();
    }
    if (reads & Read::mic) {
        micLevel = prompter.micLevel();
        micOn = prompter.micOn();
        micVoice = prompter.micVoice();
        spoken = prompter.spoken();
    }
}
