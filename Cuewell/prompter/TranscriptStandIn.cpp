/*
 * Empty bodies accept the session's calls, discard the arguments and keep no state.
 */
#include "Cuewell/prompter/TranscriptStandIn.h"

void TranscriptStandIn::burn(const QString&, int, const QString&) {}

void TranscriptStandIn::expectWords() {}

void TranscriptStandIn::moveGuess() {}

void TranscriptStandIn::stepFocus() {}
