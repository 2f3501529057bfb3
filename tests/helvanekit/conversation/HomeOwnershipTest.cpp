/*
 * Checks which turn a moment belongs to and whether a canvas may come on screen. A canvas is
 * judged by its owner, the home turn and the canvas already displayed, and the answer is show or
 * wait. Times are minutes from a fixed start and now is passed in, so the cases need no clock.
 */
#include "HelvaneKit/conversation/HomeOwnership.h"
#include "HomeTurns.h"

#include <gtest/gtest.h>

namespace {

using namespace hometurns;
using Admission = HomeOwnership::Admission;

// Canvases made here differ only in the key and the id derived from it: "k" gives "k-id".
CanvasView canvas(const QString& key) {
    return CanvasView(key + QStringLiteral("-id"), std::nullopt, {}, start, std::nullopt, {}, key, 1);
}

TEST(HomeOwnership, TellsTurnsTheUserTyped) {
    EXPECT_TRUE(HomeOwnership::isUsers(question("Q", 0)));
    EXPECT_FALSE(HomeOwnership::isUsers(note("N", 0)));
    EXPECT_FALSE(HomeOwnership::isUsers(nudge("H", 0)));
    EXPECT_FALSE(HomeOwnership::isUsers(reply("R", 0)));
}

TEST(HomeOwnership, AMomentBelongsToTheOldestTurnInFlightElseTheLatest) {
    const QDateTime now = at(10);
    // Delivered and working both count as in flight, so Q1, the older, wins at minute 10.
    const QList<ConversationMessage> unanswered{question("Q1", 1, MessageDelivery::delivered),
                                                question("Q2", 2, MessageDelivery::working)};
    EXPECT_EQ(idOf(HomeOwnership::turn(at(5), unanswered, now)), "Q1");
    EXPECT_EQ(idOf(HomeOwnership::turn(at(1), unanswered, now)), "Q1") << "created exactly at the moment";
    EXPECT_FALSE(HomeOwnership::turn(at(0), unanswered, now)) << "no turn before the moment";
    EXPECT_EQ(idOf(HomeOwnership::turn(at(5), unanswered, at(16))), "Q2") << "Q1 is 900 seconds old at 16";

    // Both questions are answered, so nothing is in flight and the latest turn up to the moment is
    // taken.
    const QList<ConversationMessage> answered{question("Q1", 1), reply("R1", 2, "Q1"), question("Q2", 3),
                                              reply("R2", 4, "Q2")};
    EXPECT_EQ(idOf(HomeOwnership::turn(at(5), answered, now)), "Q2");

    const QList<ConversationMessage> drafts{question("Q1", 1), question("D", 2, MessageDelivery::draftOutbox)};
    EXPECT_EQ(idOf(HomeOwnership::turn(at(5), drafts, now)), "Q1") << "a turn not sent yet owns nothing";
    EXPECT_FALSE(HomeOwnership::turn(at(5), {question("D", 2, MessageDelivery::draftOutbox)}, now));
}

TEST(HomeOwnership, HomeTurnIsTheLatestTypedTurnAfterSince) {
    // The note, the nudge and the reply all come after Q2, so taking simply the last turn would
    // fail.
    const QList<ConversationMessage> turns{question("Q1", 1), question("Q2", 2), note("N", 3), nudge("H", 4),
                                           reply("R", 5)};
    EXPECT_EQ(idOf(HomeOwnership::homeTurn(turns, at(0))), "Q2");
    EXPECT_FALSE(HomeOwnership::homeTurn(turns, at(2))) << "strictly after since";
    EXPECT_FALSE(HomeOwnership::homeTurn({}, at(0)));
}

TEST(HomeOwnership, AdmitsACanvasByItsOwnerAndTheHome) {
    // The home sits at minute 5: an owner from minute 1 waits, one from 5 or 6 shows. The note at
    // minute 9 is newer and still waits, because the user did not type it. A matching key on
    // screen lets even the older owner through.
    const ConversationMessage home = question("H", 5);
    struct Case {
        const char* name;
        std::optional<ConversationMessage> owner;
        std::optional<ConversationMessage> home;
        std::optional<CanvasView> onScreen;
        Admission expected;
    };
    const Case cases[] = {
        {"same key as on screen, older owner", question("O", 1), home, canvas("k"), Admission::show},
        {"other key on screen, older owner", question("O", 1), home, canvas("other"), Admission::wait},
        {"no home, no owner", std::nullopt, std::nullopt, std::nullopt, Admission::show},
        {"home without owner", std::nullopt, home, std::nullopt, Admission::wait},
        {"a system note owns it", note("N", 9), home, std::nullopt, Admission::wait},
        {"created with the home", question("O", 5), home, std::nullopt, Admission::show},
        {"newer than the home", question("O", 6), home, std::nullopt, Admission::show},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HomeOwnership::admit(canvas("k"), c.owner, c.home, c.onScreen), c.expected) << c.name;
    }
}

}  // namespace
