#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"

#include <QString>

// Turns of a real conversation store, as the phone's tests make them: a
// user turn sent from the phone, and the AI's reply to a turn.
namespace conversationturns {

void send(PresentationStore& store, const QString& text);
void reply(PresentationStore& store, const QString& text, const QString& to, const QString& messageId);

}  // namespace conversationturns
