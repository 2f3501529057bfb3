#include "Cuewell/prompter/TranscriptStandIn.h"

void TranscriptStandIn::theySaid(const QString&) {}

void TranscriptStandIn::callPartial(const QString&) {}

void TranscriptStandIn::iSaid(const QString&) {}

void TranscriptStandIn::scribeSaid(const QString&) {}

void TranscriptStandIn::scribeHears(const QString&) {}

void TranscriptStandIn::burn(const QString&, int, const QString&) {}

void TranscriptStandIn::expectWords() {}

void TranscriptStandIn::askCall() {}

void TranscriptStandIn::checkTurn() {}

void TranscriptStandIn::moveGuess() {}

void TranscriptStandIn::stepFocus() {}
