/*
 * Checks which turns the home puts in focus: the question, the news, the reply to each, and the
 * one reply that is shown. A table of hand-made conversations goes through HomeFocus::of and on to
 * PresentationStore::homeReply, so each row fixes both the choice and what is displayed from it.
 * Further tests set the fields of a HomeFocus directly to isolate the display and in-flight rules.
 * The last one drives a real store, where hidden nudges have to stay out of the result.
 */
#include "HelvaneKit/conversation/HomeFocus.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HomeTurns.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hometurns;
using namespace std::chrono_literals;

const QString Q = QStringLiteral("Q");
const QString N = QStringLiteral("N");

struct FocusCase {
    const char* name;
    QList<ConversationMessage> turns;
    qint64 sinceMinute;
    // Ids of asked, reply, news, newsReply, owner and the shown reply; ""
    // for none.
    QStringList expected;
};

// Replies are matched to their turns first and the time bound is applied to each field afterwards.
// In the row with since at minute 4, the question, its reply and the note (minutes 1 to 3) fall
// out, yet R2 at minute 5 is still found as the note's reply. With no news left to carry it, R2 is
// not shown.
TEST(HomeFocus, FindsQuestionNewsAndTheirReplies) {
    const FocusCase cases[] = {
        {"question, reply, note, note reply",
         {question(Q, 1), reply("R", 2, Q), note(N, 3), reply("R2", 4, N)},
         0,
         {"Q", "R", "N", "R2", "Q", "R"}},
        {"a direct answer to a note wins over an unaddressed one",
         {note(N, 1), reply("X", 2), reply("R", 3, N)},
         0,
         {"", "", "N", "R", "N", "R"}},
        {"without a direct answer the unaddressed reply answers the note",
         {note(N, 1), reply("X", 2)},
         0,
         {"", "", "N", "X", "N", "X"}},
        {"no user turn: the latest reply that is no notice",
         {reply("A", 1), notice("P", 2)},
         0,
         {"", "A", "", "", "", "A"}},
        {"a notice alone shows nothing", {notice("P", 1)}, 0, {"", "", "", "", "", ""}},
        {"a notice after a question is news without a reply",
         {question(Q, 1), reply("R", 2, Q), notice("P", 3)},
         0,
         {"Q", "R", "P", "", "Q", "R"}},
        {"an unaddressed reply answers the question only up to the next user turn",
         {question(Q, 1), reply("X", 2), note(N, 3), reply("Y", 4)},
         0,
         {"Q", "X", "N", "Y", "Q", "X"}},
        {"a reply to the question after a later note is still found",
         {question(Q, 1), note(N, 2), reply("R", 3, Q)},
         0,
         {"Q", "R", "N", "", "Q", "R"}},
        {"the question before since with a fresh reply",
         {question(Q, 1), reply("R", 3, Q)},
         2,
         {"", "R", "", "", "", "R"}},
        {"the question last: no news", {note(N, 1), question(Q, 2)}, 0, {"Q", "", "", "", "Q", ""}},
        {"the latest question counts",
         {question("Q1", 1), reply("R1", 2, "Q1"), question("Q2", 3), reply("R2", 4)},
         0,
         {"Q2", "R2", "", "", "Q2", "R2"}},
        {"since filters news and its reply too",
         {question(Q, 1), reply("R", 2, Q), note(N, 3), reply("R2", 5, N)},
         4,
         {"", "", "", "R2", "", ""}},
        {"nothing at all", {}, 0, {"", "", "", "", "", ""}},
    };
    for (const FocusCase& c : cases) {
        const HomeFocus focus = HomeFocus::of(c.turns, at(c.sinceMinute));
        // The order must match FocusCase::expected. A missing turn gives a null QString, which Qt
        // compares equal to the "" in the table.
        const QStringList found{idOf(focus.asked),     idOf(focus.reply),   idOf(focus.news),
                                idOf(focus.newsReply), idOf(focus.owner()), idOf(PresentationStore::homeReply(focus))};
        EXPECT_EQ(found, c.expected) << c.name << ": " << found.join(u',').toStdString();
    }
}

TEST(HomeFocus, ShownReplyFollowsTheFocusAlone) {
    // Both replies are present from the start, so each step below shows which one the question and
    // the news select.
    HomeFocus focus;
    focus.reply = reply("R", 1);
    focus.newsReply = reply("R2", 2);
    EXPECT_EQ(idOf(PresentationStore::homeReply(focus)), "R");
    // A notice as news hides even the reply that was shown a moment ago, as long as no question is
    // set.
    focus.news = notice("P", 3);
    EXPECT_FALSE(PresentationStore::homeReply(focus));
    focus.news = note(N, 3);
    EXPECT_EQ(idOf(PresentationStore::homeReply(focus)), "R2");
    // The question outranks the note, so the shown reply goes back from R2 to R.
    focus.asked = question(Q, 0);
    EXPECT_EQ(idOf(PresentationStore::homeReply(focus)), "R");
}

TEST(HomeFocus, AskedIsInFlightUntilAnsweredOrTooOld) {
    // askedInFlight takes no time argument; the fake clock supplies the current time it measures
    // the question's age against.
    testsupport::FakeClock clock;
    HomeFocus focus;
    focus.asked = ConversationMessage::make(Q, ConversationMessage::Author::user, "q", ProjectScope::autoScope(),
                                            MessageDelivery::working, clock.now());
    EXPECT_TRUE(focus.askedInFlight());
    focus.reply = reply("R", 0, Q, MessageDelivery::working);
    EXPECT_TRUE(focus.askedInFlight()) << "a streaming reply is not an answer yet";
    focus.reply->delivery = MessageDelivery::completed;
    EXPECT_FALSE(focus.askedInFlight());

    // With the reply gone and the question still working, age alone decides: 899 seconds is in
    // flight, 900 is not.
    focus.reply.reset();
    clock.advance(899s);
    EXPECT_TRUE(focus.askedInFlight());
    clock.advance(1s);
    EXPECT_FALSE(focus.askedInFlight()) << "900 seconds old";

    // A fresh creation time rules out age, so the results below come from the delivery alone.
    focus.asked->createdAt = clock.now();
    for (const MessageDelivery done : {MessageDelivery::completed, MessageDelivery::failed}) {
        focus.asked->delivery = done;
        EXPECT_FALSE(focus.askedInFlight()) << done.rawValue().toStdString();
    }
    EXPECT_FALSE(HomeFocus().askedInFlight());
}

TEST(HomeFocus, NewsIsInFlightWhileANoteWaitsWithoutTimeLimit) {
    HomeFocus focus;
    focus.news = note(N, -24 * 60, MessageDelivery::working);
    EXPECT_TRUE(focus.newsInFlight()) << "a day-old note still working";
    focus.newsReply = reply("R", 0, N);
    EXPECT_FALSE(focus.newsInFlight());
    // Without a reply again, only the delivery can end the wait, and both completed and failed do.
    focus.newsReply.reset();
    focus.news->delivery = MessageDelivery::completed;
    EXPECT_FALSE(focus.newsInFlight());
    focus.news->delivery = MessageDelivery::failed;
    EXPECT_FALSE(focus.newsInFlight());
    // The notice is set to working on purpose: the false result then comes from the kind of turn,
    // not from its delivery.
    focus.news = notice("P", 0);
    focus.news->delivery = MessageDelivery::working;
    EXPECT_FALSE(focus.newsInFlight()) << "a platform notice waits for nothing";
}

// The store's own home, on turns made the way a conversation makes them.
TEST_F(StoreTest, HomeLeavesHiddenNudgesOut) {
    const QDateTime begin = clock.now();
    const ConversationMessage asked = submitText(QStringLiteral("Where are we?"));
    clock.advance(1s);
    // This reply comes with the store fixture and takes a text where the one in hometurns takes a
    // minute.
    store->appendAssistant(reply(QStringLiteral("m1"), QStringLiteral("On track.")));
    clock.advance(1s);
    const ConversationMessage hello = submitText(ConversationMessage::helloPrefix + QStringLiteral(" hello"));
    // The rest of the test means nothing unless the prefix really marks the turn as hidden, so
    // this stops it early.
    ASSERT_TRUE(hello.isHiddenNudge());
    clock.advance(1s);
    store->appendAssistant(reply(QStringLiteral("m2"), QStringLiteral("Welcome back.")));

    // The bound lies one second before the first turn, which keeps a question created exactly at
    // begin inside the window.
    const HomeFocus focus = store->homeFocus(begin.addSecs(-1));
    EXPECT_EQ(focus.asked, asked);
    EXPECT_EQ(focus.reply->text, QStringLiteral("Welcome back."))
        << "the nudge ends nothing: the later unaddressed reply";
    EXPECT_FALSE(focus.news);

    const QList<PresentationStore::Exchange> earlier =
        store->homeEarlier(clock.now().addSecs(1), begin.addSecs(-1), clock.now(), 5);
    // An ASSERT, because constFirst below must not run on an empty list.
    ASSERT_EQ(earlier.size(), 1);
    EXPECT_EQ(earlier.constFirst().asked, asked);
    EXPECT_EQ(earlier.constFirst().reply->text, QStringLiteral("Welcome back."));
}

}  // namespace
