/*
 * Gives the panel's view session calls that leave the session untouched and report no rows and
 * false.
 */
#include "Cuewell/prompter/views/SessionCallsStandIn.h"

namespace sessioncallsstandin {

void nextScriptPart(Prompter&) {}
void answerTheRoom(Prompter&) {}
void focusAdvance(Prompter&) {}

QList<Prompter::FocusRow> focusRows(const Prompter&) {
    return {};
}

bool canAnswerInTalk(const Prompter&) {
    return false;
}

}  // namespace sessioncallsstandin
