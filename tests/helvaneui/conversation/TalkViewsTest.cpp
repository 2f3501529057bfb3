// Talk mode's looks over the real conversation store, and its views drawn
// offscreen by the software renderer and the hardware one, dark and light,
// live and still: the stage with and without its end button, the side orb
// with and without its caption, the caption line and the talk button's
// forms. The unavailable mark never acts and says why.

#include "OffscreenWindow.h"
#include "ViewPictures.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/TalkLooks.h"
#include "HelvaneUI/conversation/TalkStageModel.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace talkviews {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Writes through the store's setters and reads the answer straight from the model, with no scene
// and no event loop turned: a setter has to reach the model before it returns for these
// expectations to hold.
class TalkReading : public ::testing::Test {
protected:
    void SetUp() override { talk.setStore(&store); }

    // Declared before the model that is given its address, so it is destroyed after it.
    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    TalkStageModel talk;
};

TEST_F(TalkReading, TheOrbShowsWorkOnlyForThinkingWithItsEllipsis) {
    struct Case {
        std::optional<QString> status;
        bool working;
    };
    // The match is on the exact text: the single ellipsis character counts as work, three full
    // stops do not. The working case comes first, so the later ones also show that the mark is
    // dropped again.
    for (const Case& c : {Case{QStringLiteral("Thinking…"), true}, Case{QStringLiteral("Thinking..."), false},
                          Case{QStringLiteral("Speaking"), false}, Case{std::nullopt, false}}) {
        store.setTalkStatus(c.status);
        EXPECT_EQ(talk.working(), c.working) << c.status.value_or(QStringLiteral("none")).toStdString();
    }
}

TEST_F(TalkReading, TheOrbNodsWhileTalkingAndQuieterThanAFiftieth) {
    struct Case {
        bool talking;
        double level;
        bool nodding;
    };
    // The limit is exclusive: while talking, 0.04 nods and 0.05 no longer does. The case at 0.01
    // is quiet enough to nod, so only its talking flag can hold the nod back.
    for (const Case& c :
         {Case{true, 0.04, true}, Case{true, 0.05, false}, Case{false, 0.01, false}, Case{true, 0, true}}) {
        store.setTalking(c.talking);
        store.setTalkLevel(c.level);
        EXPECT_EQ(talk.nodding(), c.nodding) << c.talking << " " << c.level;
    }
}

TEST_F(TalkReading, ThePoseCountsOnlyWhenSet) {
    store.setTalkPoseDY(2);
    store.setTalkPoseTilt(0.3);
    store.setTalkPoseDX(-1);
    EXPECT_FALSE(talk.pose().isValid()) << "the values are ignored until the pose is set";
    // The spy starts after the three values are stored, so its count covers the setting of the
    // flag alone: one signal brings the whole pose in, not one for each value.
    QSignalSpy changes(&talk, &TalkStageModel::changed);
    store.setTalkPoseSet(true);
    EXPECT_EQ(changes.count(), 1);
    const QVariantMap pose = talk.pose().toMap();
    EXPECT_EQ(pose.value(QStringLiteral("dy")).toDouble(), 2);
    EXPECT_EQ(pose.value(QStringLiteral("tilt")).toDouble(), 0.3);
    EXPECT_EQ(pose.value(QStringLiteral("dx")).toDouble(), -1);
}

TEST_F(TalkReading, CaptionsFallBackToTheStatusThenListening) {
    // Each step adds a source without clearing the one before. The status is still "Thinking…"
    // when the caption arrives, which shows that the caption outranks it and the status in turn
    // outranks "Listening". The user's line stays empty, without its "You: " prefix, until there
    // are words.
    EXPECT_FALSE(talk.spoken());
    EXPECT_EQ(talk.stageCaption(), QStringLiteral("Listening"));
    EXPECT_EQ(talk.captionLine(), QStringLiteral("Listening"));
    EXPECT_EQ(talk.youLine(), QString());
    store.setTalkStatus(QStringLiteral("Thinking…"));
    EXPECT_EQ(talk.stageCaption(), QStringLiteral("Thinking…"));
    EXPECT_EQ(talk.captionLine(), QStringLiteral("Thinking…"));
    store.setTalkCaption(QStringLiteral("The build passed."));
    store.setTalkYou(QStringLiteral("did it pass"));
    EXPECT_TRUE(talk.spoken());
    EXPECT_EQ(talk.stageCaption(), QStringLiteral("The build passed."));
    EXPECT_EQ(talk.captionLine(), QStringLiteral("The build passed."));
    EXPECT_EQ(talk.youLine(), QStringLiteral("You: did it pass"));
}

TEST(TalkLooks, RingsGlowAndScalesFollowTheLevelUnclamped) {
    const QList<talk::Ring> rest = talk::rings(0);
    ASSERT_EQ(rest.size(), 3);
    // From one ring to the next the diameter grows by 22 (96, 118, 140) and the stroke loses 0.1
    // of its opacity (0.35, 0.25, 0.15). The later opacities are compared with a tolerance, as
    // decimal fractions rarely come out exact in a double.
    EXPECT_EQ(rest.at(0), (talk::Ring{96, 0.35, 1}));
    EXPECT_EQ(rest.at(1).diameter, 118);
    EXPECT_NEAR(rest.at(1).strokeOpacity, 0.25, 1e-12);
    EXPECT_EQ(rest.at(2).diameter, 140);
    EXPECT_NEAR(rest.at(2).strokeOpacity, 0.15, 1e-12);
    // The rings' opacity takes a step rather than a slope here: 0.25 at 0.04, full at 0.05, the
    // same limit at which the nod ends.
    EXPECT_EQ(talk::ringsOpacity(0.04), 0.25);
    EXPECT_EQ(talk::ringsOpacity(0.05), 1);
    // A level of 3 keeps growing in a straight line.
    const QList<talk::Ring> loud = talk::rings(3);
    // The first ring has scale 1 at rest, so 1.36 at level 3 is 0.12 for each unit of level. The
    // glow goes from 0.18 to 1.38, which is 0.4 a unit. Results above 1 are expected as they are,
    // so a clamp inside these functions would fail here.
    EXPECT_NEAR(loud.at(0).scale, 1.36, 1e-12);
    EXPECT_NEAR(loud.at(2).scale, 1.84, 1e-12);
    EXPECT_NEAR(talk::glowOpacity(3), 1.38, 1e-12);
    EXPECT_NEAR(talk::glowOpacity(0), 0.18, 1e-12);
    EXPECT_NEAR(talk::stageOrbScale(3), 1.61, 1e-12);
    // The side orb's own scale multiplies the growth with the level instead of being added to it:
    // 0.85 * 1.36 = 1.156.
    EXPECT_NEAR(talk::sideOrbScale(0.85, 3), 0.85 * 1.36, 1e-12);
    EXPECT_NEAR(talk::sideShadowOpacity(3), 2.4, 1e-12);
}

TEST(TalkLooks, TheButtonsTwoFormsAndTheMark) {
    const talk::Button idle = talk::button(false, std::nullopt);
    EXPECT_TRUE(idle.available);
    EXPECT_EQ(idle.symbol, QStringLiteral("waveform.circle.fill"));
    EXPECT_EQ(idle.help, QStringLiteral("Talk with your AI — it answers out loud"));
    EXPECT_EQ(idle.accessibleLabel, QStringLiteral("Talk"));
    EXPECT_FALSE(idle.pearlFace);
    const talk::Button talking = talk::button(true, std::nullopt);
    EXPECT_EQ(talking.symbol, QStringLiteral("phone.down.fill"));
    EXPECT_EQ(talking.help, QStringLiteral("End the talk"));
    EXPECT_EQ(talking.accessibleLabel, QStringLiteral("End talk"));
    EXPECT_TRUE(talking.pearlFace);
    EXPECT_EQ(talking.icon, QColor(32, 35, 44));
    // Talking is passed as true together with a reason, and the reason wins: the symbol is the
    // idle waveform, not the phone that ends a talk.
    const talk::Button mark = talk::button(true, QStringLiteral("No microphone"));
    EXPECT_FALSE(mark.available);
    EXPECT_EQ(mark.symbol, QStringLiteral("waveform.circle.fill"));
    EXPECT_EQ(mark.accessibleLabel, QStringLiteral("Talk — No microphone"));
    // QColor stores its alpha in whole steps, so 0.35 comes back only nearly equal.
    EXPECT_NEAR(mark.icon.alphaF(), 0.35, 1e-3);
    // An optional that holds a null string still holds a value. What makes the mark is the
    // presence of a reason, not its text.
    EXPECT_FALSE(talk::button(false, QString()).available) << "an empty reason is the mark too";
    // The form that takes a QVariant gives a map, and an invalid variant stands for no reason at
    // all.
    EXPECT_EQ(TalkLooks::button(false, QVariant()).value(QStringLiteral("available")).toBool(), true);
}

// The name serves twice, as the suffix of the test's name and as the end of each picture's file
// name, so it has to be unique and made of characters GoogleTest accepts there.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class TalkViews : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override { talk.setStore(&store); }

    void draw(const QString& picture) {
        keepConversationPicture(*scene, QStringLiteral("talk-") + picture, GetParam().name);
    }
    // Gives null when nothing of that name is found or when the object is not an item.
    QQuickItem* item(const char* name) const { return qobject_cast<QQuickItem*>(scene->find(name)); }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    TalkStageModel talk;
    // Declared last and so destroyed first: the scene's QML reads the model, and the model the
    // store, and both must outlive it.
    std::unique_ptr<OffscreenWindow> scene;
};

TEST_P(TalkViews, EveryViewDrawsWithoutAWarning) {
    scene = std::make_unique<OffscreenWindow>(
        R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Row {
            x: 10; y: 10; spacing: 16
            TalkStage { objectName: "stage"; width: 360; height: 360; talk: talkModel; hasEnd: true }
            TalkStage { objectName: "bareStage"; width: 260; height: 300; talk: talkModel }
            Column {
                spacing: 40
                TalkSideOrb { talk: talkModel }
                TalkSideOrb { objectName: "bareSide"; talk: talkModel; caption: false; orbScale: 0.6 }
                Row {
                    spacing: 10
                    TalkButton { objectName: "idleTalk" }
                    TalkButton { talking: true }
                    TalkButton { objectName: "markTalk"; unavailable: "No microphone" }
                }
            }
        }
    )",
        880, 400, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
        [&](QQmlContext& context) { context.setContextProperty(QStringLiteral("talkModel"), &talk); });
    store.setTalking(true);
    draw(QStringLiteral("listening"));
    EXPECT_TRUE(item("talkEnd") && item("talkEnd")->isVisible());
    // Both stages contain an item named "talkEnd", so the search is confined to the bare stage.
    // The item exists there too and is merely hidden, hence one match that is not visible.
    const QList<QQuickItem*> ends = drawnItemsNamed(scene->find("bareStage"), QStringLiteral("talkEnd"));
    ASSERT_EQ(ends.size(), 1);
    EXPECT_FALSE(ends.at(0)->isVisible()) << "without an end there is no end button";
    EXPECT_FALSE(drawnItemsNamed(scene->find("bareSide"), QStringLiteral("talkCaption")).at(0)->isVisible());

    store.setTalkStatus(QStringLiteral("Thinking…"));
    store.setTalkLevel(0.02);
    // A live stage shows a change at the next tick of its window's timeline.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return item("talkStatus")->property("text").toString() == QStringLiteral("Thinking…"); }));
    draw(QStringLiteral("thinking"));
    // The status is left at "Thinking…", so the status line that hides below does so because a
    // caption has come, not because its text went away.
    store.setTalkCaption(QStringLiteral("The release went out at nine and every check passed on the first run."));
    store.setTalkYou(QStringLiteral("how did the release go"));
    store.setTalkLevel(0.8);
    // Drawing only drains the events already pending, which may be too early for a live stage; the
    // wait makes sure the picture shows the spoken words.
    ASSERT_TRUE(testsupport::runUntil([&] { return item("talkSpoken")->isVisible(); }));
    EXPECT_FALSE(item("talkStatus")->isVisible());
    draw(QStringLiteral("speaking"));
}

TEST_P(TalkViews, TheUnavailableMarkNeverActs) {
    // The handler counts what the button lets through: "clicked" goes in, and "activated" comes
    // out only when there is no reason against it.
    scene = std::make_unique<OffscreenWindow>(
        R"(
        TalkButton {
            objectName: "mark"; x: 40; y: 40; unavailable: "No microphone"
            property int acted: 0
            onActivated: acted += 1
        }
    )",
        200, 100, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* mark = item("mark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->property("look").toMap().value(QStringLiteral("accessibleLabel")).toString(),
              QStringLiteral("Talk — No microphone"));
    // Invoked by name on the item's own thread, the call runs at once, so the count can be read on
    // the next line.
    QMetaObject::invokeMethod(mark, "clicked");
    EXPECT_EQ(mark->property("acted").toInt(), 0);
    EXPECT_FALSE(item("talkUnavailableTip")->isVisible()) << "the reason shows only while hovered";
    // Clearing the reason on the same item and clicking again proves that the click and its
    // handler work, so the zero above comes from the mark and not from a call that reached
    // nothing.
    mark->setProperty("unavailable", QVariant());
    QMetaObject::invokeMethod(mark, "clicked");
    EXPECT_EQ(mark->property("acted").toInt(), 1) << "the button form acts";
}

// Both schemes are crossed with live and still. The name ends the file names as well: the first
// picture of the first variant is kept as "talk-listening-darkLive".
INSTANTIATE_TEST_SUITE_P(Looks, TalkViews,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace talkviews
