/*
 * Supplies the store tests with a fresh store per test, predictable identifiers and helpers for
 * the two kinds of message. Text submitted through the store comes back as a turn and is also
 * recorded in a list by the submit callback.
 */
#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

// A store on the fake clock whose identifier generator counts "r1", "r2", …
// and which records every turn handed to the host.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        // The counter is raised before use, so it equals the number of identifiers drawn so far;
        // tests read it to prove that a refused submit drew none.
        store = std::make_unique<PresentationStore>(QStringLiteral("global"),
                                                    [this] { return QStringLiteral("r%1").arg(++idsMade); });
        store->setOnUserSubmit([this](const ConversationMessage& turn) { submitted.append(turn); });
    }

    static ProjectScope brackwell() { return ProjectScope::project(QStringLiteral("p1"), QStringLiteral("Brackwell")); }

    PresentationStore::Reply reply(const QString& messageId, const QString& text,
                                   std::optional<QString> replyTo = std::nullopt) const {
        PresentationStore::Reply made;
        made.text = text;
        made.replyTo = std::move(replyTo);
        made.messageId = messageId;
        return made;
    }

    ConversationMessage submitText(const QString& text) {
        store->setDraft(text, Surface::notch, false);
        auto sent = store->submit();
        // A refusal marks the test as failed but does not stop it; the caller goes on with a
        // default message.
        EXPECT_TRUE(sent.ok());
        return sent.ok() ? sent.value() : ConversationMessage{};
    }

    // Declared before the store, so the clock is in place when the store is made and outlives it.
    testsupport::FakeClock clock;
    int idsMade = 0;
    QList<ConversationMessage> submitted;
    std::unique_ptr<PresentationStore> store;
};
