#include "Cuewell/prompter/views/SessionCallsStandIn.h"

namespace sessioncallsstandin {

void ask(Prompter&, const QString&) {}
void explain(Prompter&) {}
void closeExplanation(Prompter&) {}
void showNext(Prompter&) {}
void nextScriptPart(Prompter&) {}
void answerTheRoom(Prompter&) {}
void backToScript(Prompter&) {}
void focusAdvance(Prompter&) {}
void addContext(Prompter&, const QList<QUrl>&) {}

QList<Prompter::FocusRow> focusRows(const Prompter&) {
    return {};
}

bool canAnswerInTalk(const Prompter&) {
    return false;
}

}  // namespace sessioncallsstandin
