// The network diagram's card: its model on the manual clock (a still
// picture at phase 0, the dot on its arc at known phases, the ticks ending
// once the last talk is 600 s old, helpers' dots that never end), and the card drawn offscreen, dark and light, live and static,
// under both renderers, without a warning (the pictures are kept).

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/AgentNetworkModel.h"
#include "HelvaneUI/activity/NetworkDiagram.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// Ada (the user) and Ben, whose AIs talked `secondsAgo`, Cy who talked long
// ago, and `helpers` helpers, every other one without a provider.
AgentNetwork viewedNetwork(const QDateTime& now, qint64 secondsAgo, int helpers) {
    AgentNetwork network;
    // The order fixes the columns: in a width of 300 Ada is at 50, Ben at 150 and Cy at 250, with
    // the helpers centred under Ada.
    network.people = {{u"ada"_s, u"Ada"_s, true, ProviderKind::claude, std::nullopt},
                      {u"ben"_s, u"Ben"_s, false, ProviderKind::codex, u"Reviewing the parser"_s},
                      {u"cy"_s, u"Cy"_s, false, std::nullopt, std::nullopt}};
    for (int index = 0; index < helpers; ++index) {
        network.helpers.append({u"helper-%1"_s.arg(index),
                                index % 2 == 0 ? std::optional(ProviderKind::codex) : std::nullopt, u"Codex"_s,
                                u"Migration %1"_s.arg(index + 1), now});
    }
    // The newest message stands last, as the label and time of the last talk expect. Cy's is two
    // hours old, far past the 600 s limit, so it never adds a dot.
    network.links = {{u"l1"_s, u"cy"_s, u"all"_s, u"note"_s, u"Started the docs"_s, now.addSecs(-7200)},
                     {u"l2"_s, u"ben"_s, u"ada"_s, u"ask"_s,
                      u"Can your AI take the migration while mine reviews the parser?"_s, now.addSecs(-secondsAgo)}};
    return network;
}

int dotsOf(const AgentNetworkModel& model) {
    return int(model.dots().size());
}

}  // namespace

TEST(NetworkModel, AStillPictureDrawsPhaseZeroAndNoFrames) {
    testsupport::FakeClock clock;
    AgentNetworkModel model;
    model.setWidth(300);
    // The talk is dated from the fake clock, on which the model measures ages, so advancing that
    // clock makes the same network older without setting it again.
    model.setNetwork(viewedNetwork(clock.now(), 30, 2));
    EXPECT_FALSE(model.moving());
    EXPECT_EQ(model.phase(), 0);
    EXPECT_FALSE(model.animates());
    ASSERT_EQ(dotsOf(model), 1) << "the recent arc's dot alone, no helper dot";
    const QVariantMap dot = model.dots()[0].toMap();
    EXPECT_DOUBLE_EQ(dot[u"x"_s].toDouble(), 50 + 18) << "at the start of the arc";
    // The arc starts at y 82, which is 4 above the AI row.
    EXPECT_DOUBLE_EQ(dot[u"y"_s].toDouble(), networkdiagram::rowAI - 4);
    EXPECT_EQ(model.areaHeight(), 196);
    EXPECT_EQ(model.helpers().size(), 2);
    EXPECT_EQ(model.lastTalkTime(), u"Last between AIs · 30 seconds ago"_s);
    EXPECT_EQ(model.senderLabel(), u"Ben's AI"_s);
    EXPECT_EQ(model.accessibleLabel(), u"Who is working on this project: Ada, Ben, Cy; 2 helpers running"_s);
}

TEST(NetworkModel, TheDotFollowsThePhaseUntilTheTalkIsSixHundredSecondsOld) {
    testsupport::FakeClock clock;
    AgentNetworkModel model;
    model.setWidth(300);
    model.setNetwork(viewedNetwork(clock.now(), 590, 0));
    // The model has not been set moving, so this phase must be dropped and the dot stay at the
    // arc's start.
    model.advanceTo(1.2);
    EXPECT_EQ(model.phase(), 0) << "a still card takes no phase";
    model.setMoving(true);
    EXPECT_TRUE(model.animates());
    // Turning motion on takes up a running phase at once, before any call of advanceTo.
    EXPECT_GT(model.phase(), 0) << "the shared clock's phase from the start";
    const networkdiagram::Quadratic arc = networkdiagram::talkArc(50, 150);
    // The phases go back as well as forward: the dot's place follows from the phase alone, not
    // from the one before it.
    for (const double phase : {1.2, 0.6, 2.4 * 1000 + 1.8}) {
        model.advanceTo(phase);
        ASSERT_EQ(dotsOf(model), 1);
        const QVariantMap dot = model.dots()[0].toMap();
        // The model is held against the diagram's own functions, so this checks that it passes on
        // the right columns and phase rather than the curve's numbers.
        const QPointF expected = arc.at(networkdiagram::arcProgress(phase));
        EXPECT_DOUBLE_EQ(dot[u"x"_s].toDouble(), expected.x()) << phase;
        EXPECT_DOUBLE_EQ(dot[u"y"_s].toDouble(), expected.y()) << phase;
    }
    // Ten seconds on the talk is 600 s old: the dot goes and the ticks end.
    clock.advance(9999ms);
    // The talk is now 590 + 9.999 = 599.999 s old, a millisecond short of the limit, and must
    // still run.
    model.advanceTo(2);
    EXPECT_TRUE(model.animates());
    clock.advance(1ms);
    // The age is now exactly 600 s, which no longer counts as recent. The model is still set to
    // moving, but animates ends because no dot is left to move.
    model.advanceTo(3);
    EXPECT_EQ(dotsOf(model), 0);
    EXPECT_FALSE(model.animates());
}

TEST(NetworkModel, HelpersDotsRunWhileMovingAndReduceMotionStopsThem) {
    testsupport::FakeClock clock;
    AgentNetworkModel model;
    model.setWidth(300);
    // A talk an hour old has no dot, so whatever moves in this test belongs to the helpers.
    model.setNetwork(viewedNetwork(clock.now(), 3600, 7));
    EXPECT_EQ(model.helpers().size(), 4) << "four of seven";
    EXPECT_FALSE(model.animates());
    model.setMoving(true);
    EXPECT_TRUE(model.animates());
    EXPECT_EQ(dotsOf(model), 4);
    // Another hour passes to show that the age limit applies to talks and not to helpers.
    clock.advance(3600s);
    model.advanceTo(7.5);
    EXPECT_TRUE(model.animates()) << "helpers' dots never end";
    model.setMoving(false);
    EXPECT_FALSE(model.animates());
    EXPECT_EQ(dotsOf(model), 0);
}

TEST(NetworkModel, WithoutTheUserNoHelperIsDrawnAndTheAreaStaysTall) {
    testsupport::FakeClock clock;
    AgentNetwork network = viewedNetwork(clock.now(), 3600, 3);
    // Without the user's mark the three helpers stay in the record, which keeps the area at 196,
    // but none has an AI to hang under.
    network.people[0].isMe = false;
    AgentNetworkModel model;
    model.setWidth(300);
    model.setNetwork(network);
    model.setMoving(true);
    EXPECT_EQ(model.areaHeight(), 196);
    EXPECT_TRUE(model.helpers().isEmpty());
    // Motion is on, but the talk is too old and no helper is shown, so there is nothing to
    // animate.
    EXPECT_FALSE(model.animates());
    // Ada is called by her name and not "You", since she is no longer marked as the user.
    EXPECT_EQ(model.people()[0].toMap()[u"name"_s], u"Ada"_s);
}

namespace {

struct NetworkVariant {
    // It names both the test case and the saved picture, so it must be unique and made of ASCII
    // letters and digits.
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// The fixture adds nothing of its own; it lets GetParam() hand each variant to the test body.
class NetworkCardDrawn : public ::testing::TestWithParam<NetworkVariant> {};

}  // namespace

TEST_P(NetworkCardDrawn, RendersWithoutAWarning) {
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    // The models are declared before the window, so they are destroyed after it and the cards
    // never outlive what they show.
    AgentNetworkModel busy;
    busy.setNetwork(viewedNetwork(clock.now(), 30, 7));
    AgentNetworkModel quiet;
    AgentNetwork alone = viewedNetwork(clock.now(), 30, 0);
    // Ada and Ben remain, without links or helpers, which gives the low area and no row for a last
    // talk.
    alone.people.removeLast();
    alone.links = {};
    quiet.setNetwork(alone);
    // The third card is never given a model, so the drawing also covers a card that has none.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10
            spacing: 10
            AgentNetworkView { objectName: "busy"; width: 420 }
            AgentNetworkView { objectName: "quiet"; width: 420 }
            AgentNetworkView { width: 420 }
        }
    )",
                          440, 560, {true, GetParam().scheme, GetParam().isStatic, false});
    // The cast makes the variant carry a plain QObject pointer instead of one of the model's own
    // type.
    scene.find("busy")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&busy)));
    scene.find("quiet")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&quiet)));
    // Work queued by handing over the models has to run before the grab, or the picture could miss
    // it.
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The renderer is part of the file name, so a run under one does not overwrite the pictures of
    // the other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"network-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));

    auto* busyCard = qobject_cast<QQuickItem*>(scene.find("busy"));
    auto* quietCard = qobject_cast<QQuickItem*>(scene.find("quiet"));
    // Nothing here calls setWidth: the card itself gives its model the width, 24 less than its
    // own.
    EXPECT_EQ(busy.width(), 420 - 24);
    const QList<QQuickItem*> helpers = drawnItemsNamed(busyCard, u"networkHelper-helper-0"_s);
    EXPECT_EQ(helpers.size(), 1);
    // Counting starts at 0, so helper-4 is the fifth and the first that must not be drawn.
    EXPECT_TRUE(drawnItemsNamed(busyCard, u"networkHelper-helper-4"_s).isEmpty()) << "four of seven";
    // A static card keeps the recent arc's dot alone; a live one adds a dot for each of the four
    // helpers shown.
    EXPECT_EQ(drawnItemsNamed(busyCard, u"networkDot"_s).size(), GetParam().isStatic ? 1 : 1 + 4);
    EXPECT_EQ(busyCard->findChild<QObject*>(u"networkTicker"_s)->property("live").toBool(), !GetParam().isStatic);
    EXPECT_TRUE(calendartest::findItem(busyCard, u"networkLastTalk"_s)->isVisible());
    // The row exists in the quiet card too and is merely hidden, so it can be found and asked
    // whether it is visible.
    EXPECT_FALSE(calendartest::findItem(quietCard, u"networkLastTalk"_s)->isVisible()) << "no links, no row";
    EXPECT_FALSE(calendartest::findItem(quietCard, u"networkLastTime"_s)->isVisible());
    EXPECT_EQ(calendartest::findItem(quietCard, u"networkArea"_s)->height(), 118);
    EXPECT_EQ(calendartest::findItem(busyCard, u"networkArea"_s)->height(), 196);
    // This holds for the live variants as well, because the card has neither a recent talk nor a
    // helper to give a dot.
    EXPECT_TRUE(quiet.dots().isEmpty());
}

// Both colour schemes are paired with both live and static, and the last argument turns the
// variant's name into the test's suffix, so a failure names its look.
INSTANTIATE_TEST_SUITE_P(Looks, NetworkCardDrawn,
                         ::testing::Values(NetworkVariant{"darkLive", Scheme::dark, false},
                                           NetworkVariant{"darkStatic", Scheme::dark, true},
                                           NetworkVariant{"lightLive", Scheme::light, false},
                                           NetworkVariant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
