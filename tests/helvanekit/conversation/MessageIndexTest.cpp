// What the store keeps with its rows instead of walking the conversation
// (the hidden nudges, the server ids its turns carry, the newest question
// and user turn) against the same answers found by walking every turn,
// after each step of conversations where a kept count or row could go
// wrong: turns removed, a row replaced whole, ids a peer repeats.

#include "StoreFixture.h"

#include <algorithm>
#include <functional>

namespace {

using Author = ConversationMessage::Author;

// Pairs changes to the store with a check against the walk, so a stale count or row shows up at
// the step that caused it and not at the end of a long case.
class KeptWithTheRows : public StoreTest {
protected:
    // Reads only messages(), so the expected list does not lean on anything the store keeps for
    // shown().
    QList<ConversationMessage> walkedShown() const {
        QList<ConversationMessage> shown;
        for (const ConversationMessage& message : store->messages()) {
            if (!message.isHiddenNudge()) {
                shown.append(message);
            }
        }
        return shown;
    }
    // Looks at every turn, not just replies: an id given to a question also makes the store refuse
    // a reply with that id.
    bool walkedHolds(const QString& messageId) const {
        return std::ranges::any_of(store->messages(),
                                   [&](const ConversationMessage& message) { return message.messageId == messageId; });
    }
    void expectAsWalked() const {
        const QList<ConversationMessage> shown = walkedShown();
        EXPECT_EQ(store->shown(), shown);
        EXPECT_EQ(store->shownCount(), shown.size());
        // One bound lets everything in and the other falls right on the first turn. value(0)
        // yields a default message when the conversation is empty, so this also runs after the
        // last turn is taken back.
        for (const QDateTime& since : {PresentationStore::distantPast(), store->messages().value(0).createdAt}) {
            EXPECT_EQ(store->homeFocus(since), HomeFocus::of(shown, since));
        }
    }
    // Appends the reply `messageId` unless a turn already carries that id,
    // which the walk decides firs
    void replyOnce(const QString& messageId, std::optional<QString> replyTo = std::nullopt) {
        // Has to be read before the append; afterwards the id would be present in either case.
        const bool refused = walkedHolds(messageId);
        const qsizetype before = store->messages().size();
        store->appendAssistant(reply(messageId, QStringLiteral("reply %1").arg(messageId), std::move(replyTo)));
        EXPECT_EQ(store->messages().size(), before + (refused ? 0 : 1)) << messageId.toStdString();
        expectAsWalked();
    }
    // Returns the client id, which the steps need later to reconcile, stream to or take back the
    // turn.
    QString queue(const QString& text) {
        const QString queued = submitText(text).clientRequestId;
        expectAsWalked();
        return queued;
    }
    QString nudge() { return queue(ConversationMessage::helloPrefix + QStringLiteral(" hello")); }
    QString note() { return queue(ConversationMessage::notePrefix + QStringLiteral("Call] it ended")); }
    void take(const QString& clientRequestId) {
        // A failed ASSERT leaves only this helper; the remaining steps of the case still run.
        ASSERT_TRUE(store->editQueued(clientRequestId, Surface::notch));
        expectAsWalked();
    }
};

TEST_F(KeptWithTheRows, AnswerAsTheWalkAfterEveryStep) {
    struct Case {
        const char* name;
        std::function<void()> steps;
    };
    // Every turn queued, replied or taken back is checked against the walk
    // at once; the other steps where they are taken.
    const Case cases[] = {
        {"a peer repeats a reply's id",
         [this] {
             replyOnce(QStringLiteral("m1"));
             replyOnce(QStringLiteral("m1"));
             replyOnce(QStringLiteral("m2"));
             // Repeats m1 when m2 is already the newest, so comparing with the last reply alone
             // would not catch it.
             replyOnce(QStringLiteral("m1"));
         }},
        {"two questions given one server id, one taken back",
         [this] {
             const QString first = queue(QStringLiteral("first"));
             const QString second = queue(QStringLiteral("second"));
             store->reconcile(first, QStringLiteral("m1"), std::nullopt, MessageDelivery::accepted);
             expectAsWalked();
             const QString third = queue(QStringLiteral("third"));
             store->reconcile(third, QStringLiteral("m1"), std::nullopt, MessageDelivery::accepted);
             replyOnce(QStringLiteral("m1"));
             // The second question never got a server id. Removing it from between the other two
             // must not release m1, so the next reply m1 is still refused.
             take(second);
             replyOnce(QStringLiteral("m1"));
         }},
        {"a streamed reply given an id, then replaced whole and ended",
         [this] {
             const QString asked = queue(QStringLiteral("question"));
             store->setStreaming(asked, QStringLiteral("par"), {});
             // The streamed row is addressed as "streaming-" plus the question's client id.
             store->reconcile(QStringLiteral("streaming-") + asked, QStringLiteral("m7"), std::nullopt,
                              MessageDelivery::working);
             replyOnce(QStringLiteral("m7"));
             // Streaming again after the row was given m7 is where a kept id could go stale; the
             // walk decides whether m7 is still there.
             store->setStreaming(asked, QStringLiteral("partial"), {});
             expectAsWalked();
             store->reconcile(QStringLiteral("streaming-") + asked, QStringLiteral("m8"), std::nullopt,
                              MessageDelivery::working);
             store->endStreaming(asked);
             // By now the row has been given m8 and the stream has ended. Whether this reply is
             // appended or refused must follow from the turns that remain.
             replyOnce(QStringLiteral("m8"), asked);
         }},
        {"hidden nudges among questions, taken back newest and oldest",
         [this] {
             const QString hello = nudge();
             const QString asked = queue(QStringLiteral("question"));
             const QString later = nudge();
             replyOnce(QStringLiteral("m1"));
             // Four turns, two of them shown. Taking back the nudges leaves three and then two
             // turns with still two shown; taking back the question leaves only the reply.
             take(later);
             take(hello);
             take(asked);
         }},
        {"the newest question and note taken back, then the oldest",
         [this] {
             const QString oldest = queue(QStringLiteral("oldest"));
             const QString noted = note();
             replyOnce(QStringLiteral("m1"), noted);
             const QString newest = queue(QStringLiteral("newest"));
             nudge();
             store->setStreaming(newest, QStringLiteral("thinking"), {});
             expectAsWalked();
             replyOnce(QStringLiteral("m2"));
             // The newest question goes while a reply to it is streaming and a hidden nudge stands
             // after it. The kept question has to fall back to the oldest one, and the next two
             // steps remove the note and then that question as well.
             take(newest);
             take(noted);
             take(oldest);
         }},
    };
    for (const Case& c : cases) {
        // Adds the case name to failures raised inside the helpers, which would otherwise point
        // only at shared lines.
        SCOPED_TRACE(c.name);
        // Each case starts with an empty store, and the steps reach it through this when they run,
        // not when the table is built. The id counter is not reset, so client ids keep counting up
        // from case to case.
        store = std::make_unique<PresentationStore>(QStringLiteral("global"),
                                                    [this] { return QStringLiteral("r%1").arg(++idsMade); });
        c.steps();
        expectAsWalked();
    }
}

}  // namespace
