#include "Cuewell/prompter/SessionPartsStandIn.h"

void SessionPartsStandIn::watchOver(int) {}

void SessionPartsStandIn::bridge(int) {}

void SessionPartsStandIn::rescue(const QString&) {}

void SessionPartsStandIn::endRescue() {}
