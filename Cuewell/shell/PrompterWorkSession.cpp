#include "Cuewell/shell/PrompterWorkSession.h"

#include "Cuewell/prompter/Prompter.h"

bool PrompterWorkSession::active() const {
    return prompter_.active();
}

QString PrompterWorkSession::brief() const {
    // A work may be picked before the prompter was ever opened in this run;
    // its saved brief is read first, so the swap neither takes an empty
    // brief for the plain one nor is undone when the prompter opens.
    prompter_.restore();
    return prompter_.brief();
}

void PrompterWorkSession::setBrief(const QString& brief) {
    prompter_.restore();
    prompter_.setBrief(brief);
}

void PrompterWorkSession::remember() {
    prompter_.remember();
}

void PrompterWorkSession::setWork(const std::optional<CallWork>& work) {
    if (!work) {
        prompter_.setWork(std::nullopt);
        return;
    }
    prompter_.setWork(PrompterWork{work->name, work->notes, work->files});
}
