/*
 * Follows turns after they are submitted, through server reports, streamed text, final replies,
 * steps and expiry. Reconciling matches a turn by its client request id and moves its state
 * forward, while streamed replies are keyed by whichever id the caller uses, client or server. The
 * turn in flight is worked out from the newest question, its state and its age, and the live steps
 * follow from it. Time matters in several tests, so they advance the fake clock by exact amounts.
 * The first test walks the whole path in order; the others take one rule each.
 */
#include "StoreFixture.h"

namespace {

using namespace std::chrono_literals;

TEST_F(StoreTest, ScriptedConversationFromDraftToAnswer) {
    store->select(brackwell());
    // The ideographic space U+3000 and the line separator U+2028 are trimmed like ordinary blanks.
    store->setDraft(QStringLiteral("\u3000Summarise the call\u2028"), Surface::notch, false);
    const ConversationMessage asked = store->submit().value();
    EXPECT_EQ(asked.text, QStringLiteral("Summarise the call"));
    EXPECT_EQ(store->turnInFlight(), asked);
    EXPECT_FALSE(store->latestReply());

    clock.advance(1s);
    store->reconcile(asked.clientRequestId, QStringLiteral("m1"), 3, MessageDelivery::accepted);
    store->reconcile(asked.clientRequestId, QStringLiteral("m1"), 4, MessageDelivery::working);
    store->setLiveStatus(QStringLiteral("Reading the transcript"));
    // Steps are filed under the question's client request id, which is how liveSteps finds them
    // while that question is in flight.
    store->addStep(QStringLiteral("Reading"), asked.clientRequestId);
    EXPECT_EQ(store->liveSteps(), QStringList{QStringLiteral("Reading")});

    clock.advance(1s);
    // Here the stream is keyed by the server id m1 that the question received above, not by its
    // client request id.
    store->setStreaming(QStringLiteral("m1"), QStringLiteral("The call"), brackwell());
    // A reply that is still streaming already counts as the latest reply, marked as working.
    EXPECT_EQ(store->latestReply()->delivery, MessageDelivery::working);
    store->setStreaming(QStringLiteral("m1"), QStringLiteral("The call agreed on Friday."), brackwell());
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->delivery, MessageDelivery::working);

    // The final reply is added before the stream ends, so the answer does not vanish from the list
    // in between. Afterwards only the question and the final reply remain.
    store->appendAssistant(
        reply(QStringLiteral("m2"), QStringLiteral("The call agreed on Friday."), QStringLiteral("m1")));
    store->endStreaming(QStringLiteral("m1"));
    // It is this report on the question, not the arrival of a reply, that ends the turn in flight.
    store->reconcile(asked.clientRequestId, QStringLiteral("m1"), 6, MessageDelivery::completed);
    EXPECT_FALSE(store->turnInFlight());
    EXPECT_FALSE(store->liveStatus());
    // The steps outlast the turn and stay until someone takes them.
    EXPECT_EQ(store->takeSteps(asked.clientRequestId), QStringList{QStringLiteral("Reading")});
    ASSERT_EQ(store->messages().size(), 2);
    EXPECT_TRUE(store->latestReply()->answers(store->messages().constFirst()));
    EXPECT_EQ(store->messages().constFirst().eventSeq, 6);
    store->advanceReadCursor(6);
    EXPECT_EQ(store->readCursor(), 6);
}

TEST_F(StoreTest, ReconcileOnlyMovesForward) {
    struct Case {
        MessageDelivery from;
        MessageDelivery reported;
        MessageDelivery result;
    };
    // A late "delivered" does not pull a working turn back, and a failed turn stays failed even if
    // completion is reported. The reverse is allowed: a completed turn can still become failed.
    // States may be skipped, as in draftOutbox straight to completed.
    const Case cases[] = {
        {MessageDelivery::working, MessageDelivery::delivered, MessageDelivery::working},
        {MessageDelivery::failed, MessageDelivery::completed, MessageDelivery::failed},
        {MessageDelivery::completed, MessageDelivery::failed, MessageDelivery::failed},
        {MessageDelivery::draftOutbox, MessageDelivery::completed, MessageDelivery::completed},
        {MessageDelivery::accepted, MessageDelivery::accepted, MessageDelivery::accepted},
    };
    for (const Case& c : cases) {
        const ConversationMessage turn = submitText(QStringLiteral("q"));
        // Each case has a fresh turn and its own server id, such as "m-r1", so cases cannot affect
        // each other and the last message is the turn under test. This first report sets the
        // starting state.
        store->reconcile(turn.clientRequestId, QStringLiteral("m-") + turn.clientRequestId, std::nullopt, c.from);
        store->reconcile(turn.clientRequestId, QStringLiteral("m-") + turn.clientRequestId, std::nullopt, c.reported);
        EXPECT_EQ(store->messages().constLast().delivery, c.result)
            << c.from.rawValue().toStdString() << " then " << c.reported.rawValue().toStdString();
    }
}

TEST_F(StoreTest, ReconcileKeepsTheFirstServerIdAndTheHighestSequence) {
    const ConversationMessage turn = submitText(QStringLiteral("q"));
    store->reconcile(turn.clientRequestId, QStringLiteral("m1"), 9, MessageDelivery::accepted);
    // The report has a lower sequence and another id, so 9 and m1 are kept, but its state is
    // further along and is still taken.
    store->reconcile(turn.clientRequestId, QStringLiteral("m2"), 7, MessageDelivery::delivered);
    ConversationMessage now = store->messages().constFirst();
    EXPECT_EQ(now.messageId, QStringLiteral("m1"));
    EXPECT_EQ(now.eventSeq, 9);
    EXPECT_EQ(now.delivery, MessageDelivery::delivered);
    // A report without a sequence leaves the stored 9 alone.
    store->reconcile(turn.clientRequestId, QStringLiteral("m1"), std::nullopt, MessageDelivery::working);
    EXPECT_EQ(store->messages().constFirst().eventSeq, 9);

    const ConversationMessage other = submitText(QStringLiteral("r"));
    // A negative sequence is stored as 0, not as given and not as absent.
    store->reconcile(other.clientRequestId, QStringLiteral("m5"), -5, MessageDelivery::accepted);
    EXPECT_EQ(store->messages().constLast().eventSeq, 0);

    const QList<ConversationMessage> before = store->messages();
    // A report for an unknown request id adds nothing and changes no turn.
    store->reconcile(QStringLiteral("unknown"), QStringLiteral("m9"), 1, MessageDelivery::failed);
    EXPECT_EQ(store->messages(), before);
}

TEST_F(StoreTest, RepliesAreAppendedOncePerServerId) {
    const ConversationMessage turn = submitText(QStringLiteral("q"));
    store->reconcile(turn.clientRequestId, QStringLiteral("m1"), std::nullopt, MessageDelivery::accepted);
    // The user's turn already holds server id m1, so a reply with that id is taken for an echo and
    // dropped.
    store->appendAssistant(reply(QStringLiteral("m1"), QStringLiteral("echo of the user turn")));
    EXPECT_EQ(store->messages().size(), 1);

    PresentationStore::Reply answer = reply(QStringLiteral("m2"), QStringLiteral("answer"), turn.clientRequestId);
    // The two empty strings are treated differently: an empty provider session is stored as none,
    // while an empty adapter stays an empty string.
    answer.providerSession = QString();
    answer.adapter = QString();
    answer.tokenUsage = TurnTokenUsage{12, 34};
    answer.steps = {QStringLiteral("read")};
    store->appendAssistant(answer);
    // The first reply for a server id wins; the later text "again" is not even used as an update.
    store->appendAssistant(reply(QStringLiteral("m2"), QStringLiteral("again")));
    ASSERT_EQ(store->messages().size(), 2);
    const ConversationMessage& added = store->messages().constLast();
    // Replies have no request id of their own, so one is built from the server id.
    EXPECT_EQ(added.clientRequestId, QStringLiteral("assistant-m2"));
    EXPECT_EQ(added.text, QStringLiteral("answer"));
    EXPECT_EQ(added.delivery, MessageDelivery::completed);
    EXPECT_FALSE(added.providerSession);
    EXPECT_EQ(added.adapter, QString());
    EXPECT_EQ(added.tokenUsage, (TurnTokenUsage{12, 34}));
    // The reply names the client request id here; in the scripted conversation it names the server
    // id, and both count as answering the turn.
    EXPECT_TRUE(added.answers(turn));
    EXPECT_EQ(store->latestReply(), added);
}

TEST_F(StoreTest, StreamingGrowsAndNeverShrinks) {
    const ConversationMessage turn = submitText(QStringLiteral("q"));
    const QDateTime started = clock.now();
    store->setStreaming(turn.clientRequestId, QStringLiteral("123456789"), brackwell());
    clock.advance(2s);
    // Five characters against nine would shorten the visible text, so the chunk is ignored.
    store->setStreaming(turn.clientRequestId, QStringLiteral("12345"), brackwell());
    EXPECT_EQ(store->messages().constLast().text, QStringLiteral("123456789"));
    store->setStreaming(turn.clientRequestId, QStringLiteral("12345678901"), brackwell());
    // Length alone decides: this text has 11 characters like the one before, so it replaces it
    // although the words differ.
    store->setStreaming(turn.clientRequestId, QStringLiteral("abcdefghijk"), brackwell());
    ASSERT_EQ(store->messages().size(), 2);
    const ConversationMessage streaming = store->messages().constLast();
    EXPECT_EQ(streaming.text, QStringLiteral("abcdefghijk"));
    EXPECT_EQ(streaming.clientRequestId, QStringLiteral("streaming-r1"));
    // The creation time is that of the first chunk; later chunks, sent after the clock moved two
    // seconds, do not change it.
    EXPECT_EQ(streaming.createdAt, started);
    EXPECT_EQ(streaming.delivery, MessageDelivery::working);
    EXPECT_EQ(streaming.replyTo, turn.clientRequestId);

    // Five flags are five characters though they are ten code units each.
    const QString flags = QStringLiteral("🇫🇷🇩🇪🇮🇹🇪🇸🇳🇱");
    store->setStreaming(QStringLiteral("x"), flags, brackwell());
    // Seven letters replace five flags because visible characters are compared. Counted in UTF-16
    // units it would be 7 against 20, and the text would be refused.
    store->setStreaming(QStringLiteral("x"), QStringLiteral("abcdefg"), brackwell());
    EXPECT_EQ(store->messages().constLast().text, QStringLiteral("abcdefg"));

    store->appendAssistant(reply(QStringLiteral("m7"), QStringLiteral("done"), turn.clientRequestId));
    store->setLiveStatus(QStringLiteral("Writing"));
    store->endStreaming(turn.clientRequestId);
    // Left are the question, the reply streamed under "x" and the final m7; the reply streamed for
    // r1 is gone.
    EXPECT_EQ(store->messages().size(), 3);
    EXPECT_FALSE(store->liveStatus());
    store->setLiveStatus(QStringLiteral("Thinking"));
    // Ending a stream that never existed removes no message but still clears the live status.
    store->endStreaming(QStringLiteral("never-streamed"));
    EXPECT_FALSE(store->liveStatus());
}

TEST_F(StoreTest, TurnInFlightAndExpiryMeetAtNineHundredSeconds) {
    const ConversationMessage asked = submitText(QStringLiteral("q"));
    store->reconcile(asked.clientRequestId, QStringLiteral("m1"), std::nullopt, MessageDelivery::working);
    clock.advance(10s);
    store->appendAssistant(reply(QStringLiteral("m2"), QStringLiteral("partial"), asked.clientRequestId));
    PresentationStore::Reply notice = reply(QStringLiteral("m3"), QStringLiteral("notice"));
    // A notice that answers no question must not hide the one in flight, nor does the partial
    // reply before it end the turn.
    notice.adapter = QStringLiteral("helvane");
    store->appendAssistant(notice);
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, asked.clientRequestId);

    clock.advance(890s);
    // The question is now 10 + 890 = 900 seconds old. In flight means younger than that and
    // expired means older, so at exactly 900 neither holds; one millisecond more and the turn
    // fails. Age counts from the question, not from the reply that came ten seconds later.
    EXPECT_FALSE(store->turnInFlight());
    store->expireStaleTurns();
    EXPECT_EQ(store->messages().constFirst().delivery, MessageDelivery::working);
    clock.advance(1ms);
    store->expireStaleTurns();
    EXPECT_EQ(store->messages().constFirst().delivery, MessageDelivery::failed);
}

TEST_F(StoreTest, QueuedTurnsAndNudgesCountAsInFlight) {
    // Such a nudge is left out of the shown messages, but it still counts as a turn in flight.
    const ConversationMessage nudge = submitText(ConversationMessage::helloPrefix + QStringLiteral(" hello"));
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, nudge.clientRequestId);
    clock.advance(2000s);
    store->expireStaleTurns();
    // A turn that was never sent does not expire, however old it is; it only stops counting as in
    // flight.
    EXPECT_EQ(store->messages().constFirst().delivery, MessageDelivery::draftOutbox);
    EXPECT_FALSE(store->turnInFlight());

    // A second store that holds replies alone, since without a question there is nothing to be in
    // flight.
    PresentationStore only(QStringLiteral("other"), [] { return QStringLiteral("id"); });
    only.appendAssistant(reply(QStringLiteral("a"), QStringLiteral("one")));
    only.appendAssistant(reply(QStringLiteral("b"), QStringLiteral("two")));
    EXPECT_FALSE(only.turnInFlight());
}

// The turn in flight is the newest question however many replies follow
// it, and is found again when a turn before or after it leaves.
TEST_F(StoreTest, TheTurnInFlightIsTheNewestQuestionAsTurnsComeAndGo) {
    const ConversationMessage first = submitText(QStringLiteral("first"));
    store->reconcile(first.clientRequestId, QStringLiteral("m1"), std::nullopt, MessageDelivery::working);
    // Gives the order question, streamed reply, three notices, so that a message can later leave
    // from the middle of the list.
    store->setStreaming(QStringLiteral("m1"), QStringLiteral("Part"), ProjectScope::autoScope());
    for (const QString& id : {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")}) {
        store->appendAssistant(reply(id, QStringLiteral("notice")));
    }
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, first.clientRequestId);

    const ConversationMessage second = submitText(QStringLiteral("second"));
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, second.clientRequestId);
    // The streamed reply before it leaves.
    store->endStreaming(QStringLiteral("m1"));
    // With the reply at index 1 gone, the second question moves from index 5 to 4, and it must
    // still be found there.
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, second.clientRequestId);
    // The second is taken back: the first is in flight again.
    ASSERT_TRUE(store->editQueued(second.clientRequestId, Surface::notch));
    // The search has to go back past the three notices to reach the first question again.
    ASSERT_TRUE(store->turnInFlight());
    EXPECT_EQ(store->turnInFlight()->clientRequestId, first.clientRequestId);

    store->reconcile(first.clientRequestId, QStringLiteral("m1"), std::nullopt, MessageDelivery::completed);
    EXPECT_FALSE(store->turnInFlight());
}

TEST_F(StoreTest, LiveStepsFollowTheTurnInFlight) {
    // With no turn in flight, steps are read from and written to a general entry, whose key is "_"
    // as the check below shows.
    store->setTurnSteps({{PresentationStore::generalStepsKey, {QStringLiteral("general")}}});
    EXPECT_EQ(store->liveSteps(), QStringList{QStringLiteral("general")});
    store->setLiveSteps({QStringLiteral("written")});
    EXPECT_EQ(store->turnSteps().value(QStringLiteral("_")), QStringList{QStringLiteral("written")});

    const ConversationMessage turn = submitText(QStringLiteral("q"));
    // The new turn has no steps of its own yet, so the general ones still show.
    EXPECT_EQ(store->liveSteps(), QStringList{QStringLiteral("written")});
    // This stores an empty list under the turn. An empty entry is not a missing one: it hides the
    // general steps instead of falling back to them.
    store->setLiveSteps({});
    EXPECT_TRUE(store->turnSteps().contains(turn.clientRequestId));
    EXPECT_TRUE(store->liveSteps().isEmpty());

    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    // Only a repeat directly after the same step is dropped, so A, A, B, A is kept as A, B, A.
    store->addStep(a, QStringLiteral("k"));
    store->addStep(a, QStringLiteral("k"));
    store->addStep(b, QStringLiteral("k"));
    store->addStep(a, QStringLiteral("k"));
    EXPECT_EQ(store->takeSteps(QStringLiteral("k")), (QStringList{a, b, a}));
    // Taking the steps also removes their entry, so a second take finds nothing.
    EXPECT_TRUE(store->takeSteps(QStringLiteral("k")).isEmpty());
    EXPECT_FALSE(store->turnSteps().contains(QStringLiteral("k")));
}

TEST_F(StoreTest, ReadCursorOnlyMovesForward) {
    store->advanceReadCursor(5);
    // A lower position is ignored without error, so reports may arrive out of order.
    store->advanceReadCursor(3);
    EXPECT_EQ(store->readCursor(), 5);
}

}  // namespace
