#include "Cuewell/prompter/TranscriptStandIn.h"

void TranscriptStandIn::theySaid(const QString&) {}

void TranscriptStandIn::callPartial(const QString&) {}

void TranscriptStandIn::iSaid(const QString&) {}

void TranscriptStandIn::scribeSaid(const QString&) {}

void TranscriptStandIn::scribeHears(const QString&) {}

void TranscriptStandIn::askCall() {}

void TranscriptStandIn::checkTurn() {}
