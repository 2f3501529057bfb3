/*
 * Checks how a conversation is cut into question and reply pairs for the home. Each case builds
 * turns by hand, sends them through HomeExchange::earlier by way of the local helper and compares
 * ids alone, so a failure prints a short list of pairs. The helper's default window runs from
 * minute -1000 to 1000 with now at minute 100, which leaves pairing as the one thing tested until
 * a case narrows the window or the limit.
 */
#include "HelvaneKit/conversation/HomeExchange.h"
#include "HomeTurns.h"

#include <gtest/gtest.h>

namespace {

using namespace hometurns;

struct Pair {
    QString asked;
    QString reply;
    bool operator==(const Pair&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Pair; a
// failed comparison then prints Q1/R2 instead of raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.asked.toStdString() << "/" << pair.reply.toStdString();
}

// The earlier exchanges as (question, reply) ids, with the window wide open
// unless a case narrows it.
std::vector<Pair> earlier(const QList<ConversationMessage>& turns, qint64 limit = 10, qint64 beforeMinute = 1000,
                          qint64 sinceMinute = -1000, qint64 nowMinute = 100) {
    std::vector<Pair> pairs;
    for (const HomeExchange& exchange :
         HomeExchange::earlier(turns, at(beforeMinute), at(sinceMinute), at(nowMinute), limit)) {
        // A question without a reply gets an empty second id, so {"Q1", ""} in the cases below
        // means unanswered.
        pairs.push_back({exchange.asked.clientRequestId, idOf(exchange.reply)});
    }
    return pairs;
}

TEST(HomeEarlier, PairsEachQuestionWithItsLatestReply) {
    EXPECT_EQ(earlier({question("Q1", 1), reply("R1", 2, "Q1"), reply("R2", 3, "Q1")}),
              (std::vector<Pair>{{"Q1", "R2"}}))
        << "the later of two replies";
    EXPECT_EQ(earlier({reply("A", 0), question("Q1", 1)}), (std::vector<Pair>{{"Q1", ""}}))
        << "a leading assistant turn is ignored";
    EXPECT_EQ(earlier({question("Q1", 1), question("Q2", 2), reply("R1", 3, "Q1"), reply("X", 4)}),
              (std::vector<Pair>{{"Q1", "R1"}, {"Q2", "X"}}))
        << "a direct answer finds its question; an unaddressed reply takes the last one";

    // The reply names the server's id of Q1, not its client id. Q2 stands between them and would
    // take the reply if that id were not recognised.
    ConversationMessage byServerId = reply("R1", 3, "server-1");
    ConversationMessage sent = question("Q1", 1);
    sent.messageId = QStringLiteral("server-1");
    EXPECT_EQ(earlier({sent, question("Q2", 2), byServerId}), (std::vector<Pair>{{"Q1", "R1"}, {"Q2", ""}}));

    ConversationMessage empty = reply("E", 3);
    empty.text.clear();
    EXPECT_EQ(earlier({question("Q1", 1), reply("R1", 2), empty, notice("P", 4)}), (std::vector<Pair>{{"Q1", "R1"}}))
        << "empty replies and platform notices replace nothing";
}

TEST(HomeEarlier, NoteEntriesCatchRepliesButAreNeverReturned) {
    // A reply to the note belongs to the note, whether it names it or merely follows it. Q1 must
    // stay unanswered rather than inherit that reply.
    EXPECT_EQ(earlier({question("Q1", 1), note("N", 2), reply("R", 3, "N")}), (std::vector<Pair>{{"Q1", ""}}));
    EXPECT_EQ(earlier({question("Q1", 1), note("N", 2), reply("X", 3)}), (std::vector<Pair>{{"Q1", ""}}));
    EXPECT_EQ(earlier({question("Q1", 1), note("N", 2), reply("R", 3, "Q1")}), (std::vector<Pair>{{"Q1", "R"}}))
        << "a direct answer still reaches past the note";
}

TEST(HomeEarlier, KeepsQuestionsStrictlyInsideTheWindow) {
    const QList<ConversationMessage> turns{question("Q0", 0), question("Q1", 1), question("Q2", 2), question("Q3", 3)};
    EXPECT_EQ(earlier(turns, 10, 3, 0), (std::vector<Pair>{{"Q1", ""}, {"Q2", ""}}))
        << "questions exactly at since and at before are left out";

    // Three hours before now is too old; a minute less is not.
    EXPECT_EQ(earlier(turns, 10, 1000, -1000, 180), (std::vector<Pair>{{"Q1", ""}, {"Q2", ""}, {"Q3", ""}}));
    // At minute 181 Q1 is exactly 180 minutes old and drops out, while Q2 at 179 stays.
    EXPECT_EQ(earlier(turns, 10, 1000, -1000, 181), (std::vector<Pair>{{"Q2", ""}, {"Q3", ""}}));
}

TEST(HomeEarlier, ReturnsTheLastLimitExchangesOldestFirst) {
    QList<ConversationMessage> five;
    for (int minute = 1; minute <= 5; ++minute) {
        five.append(question(QStringLiteral("Q%1").arg(minute), minute));
    }
    EXPECT_EQ(earlier(five, 2), (std::vector<Pair>{{"Q4", ""}, {"Q5", ""}}));
    EXPECT_EQ(earlier(five, 7).size(), 5u);
    EXPECT_TRUE(earlier(five, 0).empty());
    EXPECT_TRUE(earlier(five, -1).empty()) << "a negative limit gives none";
    EXPECT_TRUE(earlier({}, 3).empty());
}

}  // namespace
