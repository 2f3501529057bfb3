/*
 * Gives tests a user turn by setting a draft and then submitting it, and an assistant turn by
 * appending it to the same store.
 */
#include "ConversationTurns.h"

#include <gtest/gtest.h>

namespace conversationturns {

void send(PresentationStore& store, const QString& text) {
    store.setDraft(text, Surface::phone, false);
    // A refused submit fails the calling test, which still runs on.
    EXPECT_TRUE(store.submit().ok()) << text.toStdString();
}

void reply(PresentationStore& store, const QString& text, const QString& to, const QString& messageId) {
    PresentationStore::Reply reply;
    reply.text = text;
    reply.replyTo = to;
    reply.scope = ProjectScope::autoScope();
    reply.messageId = messageId;
    store.appendAssistant(reply);
}

}  // namespace conversationturns
