// The network diagram's geometry and words: the columns for one and three
// people, helpers centred under the user's AI and clamped to the area, the
// area's two heights, the points of the talk arcs and helper wires at known
// phases, the dots of a still picture, the one sentence the card reads as,
// and the header's English time whatever the user's locale.

#include "HelvaneUI/activity/NetworkDiagram.h"
#include "HelvaneUI/activity/NetworkTexts.h"

#include <QLocale>

#include <unicode/locid.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Every age in these tests is counted back from this one UTC instant, which is also handed to the
// calls as now. A message sent 599 s ago is therefore exactly 599 s old on any machine.
const QDateTime diagramNow = QDateTime(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

// The two nullopts leave the provider and the current doing unset, so the AI's caption falls back
// to its default words.
AgentNetwork::Person diagramPerson(const char* id, bool isMe = false) {
    return {QString::fromLatin1(id), u"Name "_s + QString::fromLatin1(id), isMe, std::nullopt, std::nullopt};
}

AgentNetwork::Helper helper(int index) {
    return {u"h%1"_s.arg(index), std::nullopt, u"Codex"_s, u"Task %1"_s.arg(index), diagramNow};
}

// All messages share the id "l", so a test can tell them apart only by sender, receiver, age or
// place in the list.
AgentNetwork::Link diagramMessage(const char* from, const char* to, qint64 secondsAgo) {
    return {u"l"_s,    QString::fromLatin1(from),      QString::fromLatin1(to), u"ask"_s,
            u"text"_s, diagramNow.addSecs(-secondsAgo)};
}

// The curve points come out of floating point polynomials, so they are compared within 1e-9 rather
// than bit for bit.
void expectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

// The ICU and Qt default locale for the length of a test.
class DiagramLocale {
public:
    // The ICU default is saved in the initializer list, before the body replaces it; read any
    // later, it would already be the test's locale.
    explicit DiagramLocale(const char* name) : icuBefore_(icu::Locale::getDefault()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~DiagramLocale() {
        // Qt goes to the C locale, not to a remembered one, while ICU gets back the default saved
        // at construction.
        QLocale::setDefault(QLocale::c());
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icuBefore_, status);
    }
    // A copy would run the destructor a second time and could reset the locales while the first
    // object still needs them.
    DiagramLocale(const DiagramLocale&) = delete;
    DiagramLocale& operator=(const DiagramLocale&) = delete;

private:
    icu::Locale icuBefore_;
};

}  // namespace

TEST(NetworkDiagramPlaces, ColumnsSplitTheWidthEvenly) {
    struct Case {
        int index;
        int count;
        double width;
        double x;
    };
    // The centre of a column is width × (index + ½) / count: 300 × 1.5 / 3 = 150 for the middle of
    // three. A count of 0 is taken as one column, which gives 100 in a width of 200 instead of a
    // division by zero.
    const Case cases[] = {{0, 1, 300, 150}, {0, 3, 300, 50}, {1, 3, 300, 150}, {2, 3, 300, 250}, {0, 0, 200, 100}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(networkdiagram::columnX(c.index, c.count, c.width), c.x) << c.index << " of " << c.count;
    }
}

TEST(NetworkDiagramPlaces, HelpersSitNinetyTwoApartUnderTheUsersAIKeptFromTheEdges) {
    struct Case {
        int index;
        int count;
        double meX;
        double width;
        double x;
    };
    // The unclamped place is meX + (index − (count − 1) / 2) × 92, then held between 46 and W −
    // 46. The first of two under 150 lands at 150 − 46 = 104. The first of four under 150 would
    // land at 12 and is held at 46; the last of four under 500 would land at 638 and is held at
    // 554.
    const Case cases[] = {
        {0, 1, 150, 300, 150},
        {0, 2, 150, 300, 104},
        {1, 2, 150, 300, 196},
        {0, 4, 150, 600, 46},
        {0, 4, 300, 600, 162},
        {3, 4, 300, 600, 438},
        {3, 4, 500, 600, 554},
        {0, 3, 50, 300, 46},
        // Narrower than 92: every helper ends at W − 46, even left of 46.
        {0, 3, 40, 80, 34},
        {1, 3, 40, 80, 34},
        {2, 3, 40, 80, 34},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(networkdiagram::helperX(c.index, c.count, c.meX, c.width), c.x)
            << c.index << " of " << c.count << " under " << c.meX << " in " << c.width;
    }
}

TEST(NetworkDiagramPlaces, FourOfSevenHelpersAndNoneWithoutTheUser) {
    // The user is second in the list here, so the helpers must depend on the isMe flag and not on
    // being first.
    AgentNetwork network{{diagramPerson("a"), diagramPerson("b", true)}, {}, {}};
    for (int index = 0; index < 7; ++index) {
        network.helpers.append(helper(index));
    }
    EXPECT_EQ(networkdiagram::shownHelpers(network), 4);
    EXPECT_EQ(networkdiagram::areaHeight(network), 196);
    // The two results part here: the number of shown helpers needs a user, while the height asks
    // just whether the record holds helpers. The area thus keeps its size when the user's mark
    // goes.
    network.people[1].isMe = false;
    EXPECT_EQ(networkdiagram::shownHelpers(network), 0);
    EXPECT_EQ(networkdiagram::areaHeight(network), 196) << "the helpers' row stays, empty";
    network.helpers.clear();
    EXPECT_EQ(networkdiagram::areaHeight(network), 118);
    EXPECT_EQ(networkdiagram::areaHeight(AgentNetwork{}), 118);
}

TEST(NetworkDiagramWires, TheArcAndHelperWirePointsAtKnownPhases) {
    // The arc starts and ends 18 inside the two column centres, 50 + 18 and 250 − 18, with its
    // control point midway and 30 higher.
    const networkdiagram::Quadratic arc = networkdiagram::talkArc(50, 250);
    expectNear(arc.start, {68, 82});
    expectNear(arc.control, {150, 52});
    expectNear(arc.end, {232, 82});
    struct ArcCase {
        double phase;
        QPointF at;
    };
    // t = (phase mod 2.4) / 2.4; at t = ½ the point is ¼ P0 + ½ C + ¼ P2.
    const ArcCase arcCases[] = {
        {0, {68, 82}}, {1.2, {150, 67}}, {2.4, {68, 82}}, {0.6, {109, 70.75}}, {2.4 * 1000 + 1.8, {191, 70.75}}};
    // At phase 0.6, t is ¼ and the weights are 9/16, 6/16 and 1/16, so x = 38.25 + 56.25 + 14.5 =
    // 109. The last case is a thousand laps on and must wrap to t = ¾, the mirror image of that
    // point.
    for (const ArcCase& c : arcCases) {
        SCOPED_TRACE(c.phase);
        expectNear(arc.at(networkdiagram::arcProgress(c.phase)), c.at);
    }
    // The control points lie 22 below the start and 28 above the end, straight under and over
    // them, so the wire leaves and arrives vertically.
    const networkdiagram::Cubic wire = networkdiagram::helperWire(150, 58);
    expectNear(wire.start, {150, 116});
    expectNear(wire.first, {150, 138});
    expectNear(wire.second, {58, 120});
    expectNear(wire.end, {58, 148});
    struct HelperCase {
        double phase;
        int index;
        QPointF at;
    };
    // u = ((phase + 0.6 j) mod 1.8) / 1.8; at u = ½ the point is the mean
    // of (P0 + 3 P1 + 3 P2 + P3) / 8.
    const HelperCase helperCases[] = {{0, 0, {150, 116}},
                                      {0.9, 0, {104, 129.75}},
                                      {0.3, 1, {104, 129.75}},
                                      {1.8, 0, {150, 116}},
                                      {1.5, 2, {104, 129.75}}};
    // The index shifts helpers along the same lap: helper 2 at phase 1.5 has 1.5 + 1.2 = 2.7,
    // which wraps to 0.9, half way.
    for (const HelperCase& c : helperCases) {
        SCOPED_TRACE(testing::Message() << c.phase << " helper " << c.index);
        expectNear(wire.at(networkdiagram::helperProgress(c.phase, c.index)), c.at);
    }
}

TEST(NetworkDiagramWires, OneStrokeForTheStraightAndHelperWiresTheDashedOneForTheArcs) {
    AgentNetwork network{{diagramPerson("a", true), diagramPerson("b")}, {helper(0)}, {diagramMessage("a", "b", 30)}};
    const networkdiagram::Wires wires = networkdiagram::wires(network, network.pairs(), 200);
    // In a width of 200 the columns are at 50 and 150, and the single helper sits right under the
    // user at 50, so its curve keeps one x. The path is compared as text, so the order of the
    // strokes and the three decimals count too.
    EXPECT_EQ(wires.plain, u"M50.000 38.000L50.000 68.000M150.000 38.000L150.000 68.000"
                           "M50.000 116.000C50.000 138.000 50.000 120.000 50.000 148.000"_s);
    EXPECT_EQ(wires.dashed, u"M68.000 82.000Q100.000 52.000 132.000 82.000"_s);
    EXPECT_EQ(networkdiagram::wires(AgentNetwork{}, {}, 200), networkdiagram::Wires{});
}

TEST(NetworkDiagramDots, RecentTalkRunsAnArcDotHelpersRunOnlyWhileMoving) {
    AgentNetwork network{
        {diagramPerson("a", true), diagramPerson("b"), diagramPerson("c")}, {helper(0), helper(1)}, {}};
    // The two ages lie on either side of the limit: a talk is recent below 600 s and no longer at
    // 600 s itself.
    network.links = {diagramMessage("a", "b", 599), diagramMessage("b", "c", 600)};
    const QList<AgentNetwork::Pair> pairs = network.pairs();
    // A still picture: the recent arc's dot at its start, none on the
    // helper wires, none on the arc that talked 600 s ago.
    const QList<networkdiagram::Dot> still = networkdiagram::dots(network, pairs, 300, 0, diagramNow);
    ASSERT_EQ(still.size(), 1);
    expectNear(still[0].centre, {50 + 18, 82});
    EXPECT_EQ(still[0].diameter, 6);
    EXPECT_EQ(still[0].colour, QColor(237, 242, 248));
    // Moving: the arc dot half way at 1.2 s, the helpers' dots on their wires.
    const QList<networkdiagram::Dot> moving = networkdiagram::dots(network, pairs, 300, 1.2, diagramNow);
    // The arc's dot comes first in the list and the two helpers' dots follow, which the indices
    // below rely on.
    ASSERT_EQ(moving.size(), 3);
    expectNear(moving[0].centre, networkdiagram::talkArc(50, 150).at(0.5));
    // Two helpers under 50 would start at 4, so the first is held at 46 and its wire bends
    // slightly left.
    const double first = networkdiagram::helperX(0, 2, 50, 300);
    expectNear(moving[1].centre, networkdiagram::helperWire(50, first).at(1.2 / 1.8));
    EXPECT_EQ(moving[1].diameter, 4);
    EXPECT_EQ(moving[1].colour, QColor::fromRgbF(1, 1, 1, 0.55f));
    EXPECT_TRUE(networkdiagram::anyDotMoves(network, pairs, diagramNow));
    // Ten minutes on, without helpers, nothing moves.
    network.helpers.clear();
    EXPECT_TRUE(networkdiagram::anyDotMoves(network, pairs, diagramNow));
    // One second turns the 599 s old talk into one of 600 s, and with the helpers gone nothing
    // else keeps the dots running.
    EXPECT_FALSE(networkdiagram::anyDotMoves(network, pairs, diagramNow.addSecs(1)));
    EXPECT_TRUE(networkdiagram::dots(network, pairs, 300, 5, diagramNow.addSecs(1)).isEmpty());
}

TEST(NetworkTexts, TheSpokenSentenceCountsEveryHelper) {
    AgentNetwork network{{diagramPerson("a"), diagramPerson("b")}, {}, {}};
    network.people[0].name = u"Ada"_s;
    network.people[1].name = u"Ben"_s;
    for (int index = 0; index < 5; ++index) {
        network.helpers.append(helper(index));
    }
    // Neither person is marked as the user, so the diagram would show no helper, yet the sentence
    // counts all five in the record.
    EXPECT_EQ(networktexts::spokenSentence(network), u"Who is working on this project: Ada, Ben; 5 helpers running"_s);
    EXPECT_EQ(networktexts::spokenSentence(AgentNetwork{}), u"Who is working on this project: ; 0 helpers running"_s);
}

TEST(NetworkTexts, NodesAndTheLastTalkRow) {
    AgentNetwork::Person me = diagramPerson("a", true);
    me.name = u"élise"_s;
    AgentNetwork::Person other = diagramPerson("b");
    // This letter takes two UTF-16 units, so an initial cut after one QChar would be half a
    // character.
    other.name = u"𝔅ob"_s;
    EXPECT_EQ(networktexts::initial(me), u"É"_s);
    EXPECT_EQ(networktexts::initial(other), u"𝔅"_s) << "a whole character beyond the first plane";
    EXPECT_EQ(networktexts::initial(AgentNetwork::Person{}), QString());
    EXPECT_EQ(networktexts::personName(me), u"You"_s);
    EXPECT_EQ(networktexts::personName(other), u"𝔅ob"_s);
    EXPECT_EQ(networktexts::aiCaption(me), u"Free"_s);
    EXPECT_EQ(networktexts::aiCaption(other), u"Their AI"_s);
    me.doing = u"Reviewing the plan"_s;
    EXPECT_EQ(networktexts::aiCaption(me), u"Reviewing the plan"_s) << "what it does, not \"Free\"";
    AgentNetwork network{{me, other}, {}, {}};
    EXPECT_EQ(networktexts::senderLabel(network), QString());
    EXPECT_EQ(networktexts::lastTalkTime(network, diagramNow), QString());
    // Both messages are 30 s old, so age cannot choose between them; the later entry in the list
    // names the sender.
    network.links = {diagramMessage("a", "b", 30), diagramMessage("b", "all", 30)};
    EXPECT_EQ(networktexts::senderLabel(network), u"𝔅ob's AI"_s);
    // The sender "x" is not among the people, so there is no name to use and the label falls back
    // to the general words.
    network.links.append(diagramMessage("x", "a", 30));
    EXPECT_EQ(networktexts::senderLabel(network), u"Their AI"_s);
}

TEST(NetworkTexts, TheLastTalkIsWrittenInEnglishWhateverTheUsersLocale) {
    // The object needs a name to live until the test ends; a temporary would put the locales back
    // at once.
    const DiagramLocale german("de_DE");
    AgentNetwork network{{diagramPerson("a")}, {}, {}};
    struct Case {
        qint64 secondsAgo;
        const char* text;
    };
    const Case cases[] = {{300, "Last between AIs · 5 minutes ago"},
                          {86400, "Last between AIs · yesterday"},
                          {3 * 3600, "Last between AIs · 3 hours ago"}};
    for (const Case& c : cases) {
        network.links = {diagramMessage("a", "all", c.secondsAgo)};
        // The middle dot is not ASCII, so the expected text has to be read as UTF-8.
        EXPECT_EQ(networktexts::lastTalkTime(network, diagramNow), QString::fromUtf8(c.text)) << c.secondsAgo;
    }
}
