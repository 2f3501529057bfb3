#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"

#include <gtest/gtest.h>

// A conversation written into the real store as its surfaces fill it: the
// user's turns typed into the draft and submitted, the AI's replies as the
// relay delivers them.
namespace conversationscript {

inline void say(PresentationStore& store, const QString& text) {
    store.setDraft(text, Surface::workspace, false);
    ASSERT_TRUE(store.submit().ok());
}

inline void answer(PresentationStore& store, const QString& text, const QString& to) {
    PresentationStore::Reply reply;
    reply.text = text;
    reply.replyTo = to;
    reply.messageId = QStringLiteral("m-") + to;
    store.appendAssistant(reply);
}

}  // namespace conversationscript
