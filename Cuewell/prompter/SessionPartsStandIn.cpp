/*
 * No operation has an effect; startScript's task finishes without ever suspending.
 */
#include "Cuewell/prompter/SessionPartsStandIn.h"

QCoro::Task<> SessionPartsStandIn::startScript() {
    co_return;
}

void SessionPartsStandIn::endScript() {}

void SessionPartsStandIn::backToScript() {}

void SessionPartsStandIn::answerInTalk() {}
