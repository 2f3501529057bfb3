// The project network's rules: the talk pairs (a message to "all", repeated
// and reversed pairs, unresolved ends, repeated ids), the user's own person,
// the latest link, and recent talk at its 600-second boundary.

#include "HelvaneUI/shell/AgentNetwork.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed time in UTC makes every message's age exact, so the 600-second boundary can be tested
// without reading the clock.
const QDateTime networkNow = QDateTime(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

AgentNetwork::Person person(const char* id, bool isMe = false) {
    return {QString::fromLatin1(id), u"Name "_s + QString::fromLatin1(id), isMe, std::nullopt, std::nullopt};
}

// Every link gets the same id, "l", so the pairs cannot depend on link ids being unique. The
// default age of an hour lies well outside recent talk, and a negative age dates the message after
// networkNow.
AgentNetwork::Link message(const char* from, const char* to, int secondsAgo = 3600) {
    return {u"l"_s,    QString::fromLatin1(from),      QString::fromLatin1(to), u"ask"_s,
            u"text"_s, networkNow.addSecs(-secondsAgo)};
}

using Pairs = QList<AgentNetwork::Pair>;

}  // namespace

// The sender c has index 2, so "all" gives {0, 2}, {1, 2} and {2, 3}, smaller index first. The two
// messages between c and a both mean {0, 2} again and add nothing.
TEST(NetworkPairs, AMessageToAllPairsTheSenderWithEveryoneElseOnce) {
    AgentNetwork network{{person("a"), person("b"), person("c"), person("d")}, {}, {}};
    network.links = {message("c", "all"), message("c", "a"), message("a", "c")};
    EXPECT_EQ(network.pairs(), (Pairs{{0, 2}, {1, 2}, {2, 3}}));
}

// The sender "x" and the receiver "x" match no one, so the first two messages give no pair. "b" to
// "a" takes the first "a", index 0. "b" to "all" goes by position: it also reaches the second "a"
// at 2 and the person whose id is "all" at 3, instead of that person alone.
TEST(NetworkPairs, UnresolvedEndsRepeatedIdsAndTheExactWordAll) {
    AgentNetwork network{{person("a"), person("b"), person("a"), person("all")}, {}, {}};
    network.links = {message("x", "all"), message("a", "x"), message("b", "a"), message("b", "All"),
                     message("b", "all")};
    EXPECT_EQ(network.pairs(), (Pairs{{0, 1}, {1, 2}, {1, 3}})) << "ids resolve to the first; \"All\" is no one";
    EXPECT_EQ(network.personIndex(u"a"_s), 0);
    EXPECT_EQ(AgentNetwork{}.pairs(), Pairs{});
    AgentNetwork noLinks{{person("a"), person("b")}, {}, {}};
    EXPECT_TRUE(noLinks.pairs().isEmpty());
}

TEST(NetworkPeople, TheUsersOwnPersonAndTheLatestLink) {
    AgentNetwork network{{person("a"), person("b", true), person("c", true)}, {}, {}};
    // Two people are marked as the user; the first of them, index 1, counts.
    EXPECT_EQ(network.me(), 1);
    EXPECT_EQ(AgentNetwork{}.me(), std::nullopt);
    EXPECT_EQ(network.latestLink(), std::nullopt);
    network.links = {message("a", "b", 10), message("b", "a", 500)};
    EXPECT_EQ(network.latestLink()->from, u"b"_s) << "the last, whatever its time";
}

TEST(NetworkTalk, RecentBelowSixHundredSecondsEitherWayOrToAll) {
    AgentNetwork network{{person("a"), person("b"), person("c")}, {}, {}};
    network.links = {message("a", "b", 600)};
    EXPECT_FALSE(network.recentTalk(0, 1, networkNow)) << "exactly 600 s is not recent";
    // Moving now back by one millisecond makes the message 599.999 seconds old, just inside the
    // limit.
    EXPECT_TRUE(network.recentTalk(0, 1, networkNow.addMSecs(-1)));
    network.links = {message("b", "a", 599)};
    EXPECT_TRUE(network.recentTalk(0, 1, networkNow));
    EXPECT_FALSE(network.recentTalk(0, 2, networkNow));
    network.links = {message("c", "all", 30)};
    EXPECT_TRUE(network.recentTalk(0, 2, networkNow));
    EXPECT_FALSE(network.recentTalk(0, 1, networkNow)) << "neither sent it";
    network.links = {message("a", "c", -120)};
    EXPECT_TRUE(network.recentTalk(0, 2, networkNow)) << "a message dated later counts";
    // Index 7 lies beyond the three people and gives false.
    EXPECT_FALSE(network.recentTalk(0, 7, networkNow));
}
