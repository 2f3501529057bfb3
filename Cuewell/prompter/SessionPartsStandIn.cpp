#include "Cuewell/prompter/SessionPartsStandIn.h"

void SessionPartsStandIn::watchOver(int) {}

void SessionPartsStandIn::bridge(int) {}

void SessionPartsStandIn::rescue(const QString&) {}

void SessionPartsStandIn::endRescue() {}

QCoro::Task<> SessionPartsStandIn::startScript() {
    co_return;
}

void SessionPartsStandIn::endScript() {}

void SessionPartsStandIn::backToScript() {}
