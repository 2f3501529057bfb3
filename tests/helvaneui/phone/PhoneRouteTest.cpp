// Phone routes as plain values: equality over the case and the whole
// payload, and a hash that starts from the case's position.

#include "HelvaneUI/phone/PhoneRoute.h"

#include "HelvaneKit/connect/Fixtures.h"

#include <QHashFunctions>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The snapshot is made anew at each call, so two calls give two separate rows with the same
// values. Tests can change one of them without touching the other.
ProjectRow brackwell() {
    return Fixtures::snapshot(3, 2, std::nullopt).projects.first();
}

}  // namespace

// Equal routes must hash alike with the default seed and with any other, here 7, or a hashed
// container would not find a route it holds.
TEST(PhoneRoute, TheSameProjectPushedTwiceGivesEqualRoutesWithEqualHashes) {
    const PhoneRoute first = phoneroute::Project{brackwell()};
    const PhoneRoute second = phoneroute::Project{brackwell()};
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    EXPECT_EQ(qHash(first, 7), qHash(second, 7));
}

// Each variant starts from a fresh row and changes one field, so each inequality rests on that
// field alone. A project whose counters moved on is therefore a new route, even though it is the
// same project.
TEST(PhoneRoute, AProjectWhoseCountersOrTextsChangedIsAnotherRoute) {
    const PhoneRoute before = phoneroute::Project{brackwell()};
    ProjectRow busier = brackwell();
    busier.activeCount += 1;
    EXPECT_NE(before, PhoneRoute(phoneroute::Project{busier}));
    ProjectRow waiting = brackwell();
    waiting.needsYou += 1;
    EXPECT_NE(before, PhoneRoute(phoneroute::Project{waiting}));
    ProjectRow renamed = brackwell();
    renamed.lastUpdate = QStringLiteral("just now");
    EXPECT_NE(before, PhoneRoute(phoneroute::Project{renamed}));
}

TEST(PhoneRoute, AgentsCompareFieldByField) {
    const WorkspaceSnapshot workspace = Fixtures::snapshot(3, 2, 5);
    const AgentRow agent = workspace.agents.first();
    EXPECT_EQ(PhoneRoute(phoneroute::Agent{agent}), PhoneRoute(phoneroute::Agent{agent}));
    AgentRow later = agent;
    // Picks a state that is sure to differ whatever the fixture holds: running if the agent is
    // paused, paused if not.
    later.state = agent.state == TaskState::paused ? TaskState::running : TaskState::paused;
    EXPECT_NE(PhoneRoute(phoneroute::Agent{agent}), PhoneRoute(phoneroute::Agent{later}));
    EXPECT_NE(PhoneRoute(phoneroute::Agent{agent}), PhoneRoute(phoneroute::Agent{workspace.agents.at(1)}));
}

// The case's position is mixed into the seed first, and a payload is then hashed with that result
// as its seed; cases without a payload stop after the first step. The positions are written out, 0
// for a project up to 5 for the approval, so reordering the cases of the route breaks this test.
TEST(PhoneRoute, EachCaseHashesFromItsPositionThenItsPayload) {
    const size_t seed = 11;
    EXPECT_EQ(qHash(PhoneRoute(phoneroute::Ready{}), seed), qHashMulti(seed, size_t(2)));
    EXPECT_EQ(qHash(PhoneRoute(phoneroute::Result{QStringLiteral("r-1")}), seed),
              qHash(QStringLiteral("r-1"), qHashMulti(seed, size_t(3))));
    EXPECT_EQ(qHash(PhoneRoute(phoneroute::Conversation{}), seed), qHashMulti(seed, size_t(4)));
    EXPECT_EQ(qHash(PhoneRoute(phoneroute::Approval{}), seed), qHashMulti(seed, size_t(5)));
    EXPECT_EQ(qHash(PhoneRoute(phoneroute::Project{brackwell()}), seed),
              qHash(brackwell(), qHashMulti(seed, size_t(0))));
    // Two cases must stay apart even when neither was given any values: the position alone has to
    // separate them.
    EXPECT_NE(qHash(PhoneRoute(phoneroute::Ready{})), qHash(PhoneRoute(phoneroute::Result{})));
    EXPECT_NE(PhoneRoute(phoneroute::Ready{}), PhoneRoute(phoneroute::Result{}));
}

TEST(PhoneRoute, TwoResultRoutesWithOneIdAreEqual) {
    const PhoneRoute fromInbox = phoneroute::Result{QStringLiteral("result-42")};
    // Put together at run time, so it shares no storage with the literal above. Equality and hash
    // have to come from the characters.
    const PhoneRoute fromElsewhere = phoneroute::Result{QString::fromUtf8("result-") + QString::number(42)};
    EXPECT_EQ(fromInbox, fromElsewhere);
    EXPECT_EQ(qHash(fromInbox), qHash(fromElsewhere));
    EXPECT_NE(fromInbox, PhoneRoute(phoneroute::Result{QStringLiteral("result-43")}));
}

TEST(PhoneRoute, RoutesKeyASetAndNameTheirCase) {
    // Four routes go in and three stay, as the two equal projects fall together.
    const QSet<PhoneRoute> routes{phoneroute::Project{brackwell()}, phoneroute::Project{brackwell()},
                                  phoneroute::Ready{}, phoneroute::Conversation{}};
    EXPECT_EQ(routes.size(), 3);
    // The payloads are left at their defaults, since the name depends on the case and not on what
    // it carries. A new case needs a row here.
    const std::pair<PhoneRoute, const char*> names[] = {
        {phoneroute::Project{}, "project"},
        {phoneroute::Agent{}, "agent"},
        {phoneroute::Ready{}, "ready"},
        {phoneroute::Result{}, "result"},
        {phoneroute::Conversation{}, "conversation"},
        {phoneroute::Approval{}, "approval"},
    };
    for (const auto& [route, name] : names) {
        EXPECT_EQ(phoneroute::caseName(route), QString::fromLatin1(name));
    }
}
