// The assistant's orb beside the answer: its help and tap with and without
// the host's voice input, the tap during a talk, the talk's swell and glow,
// and the caption under it.

#include "HomeScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/shell/AssistantHeaderLook.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives one header look over a scene's shell: the tests change the scene's store or the header's
// own settings and read the derived help, scale, glow and caption back at once, without a window.
// The last test stands apart from this fixture: it draws the QML header offscreen and clicks it,
// so a tap is followed from the mouse to the shell's view and on to the orb's bounce.
class AssistantHeader : public ::testing::Test {
protected:
    AssistantHeader() {
        header.setShell(&scene.shell());
        header.setScale(0.8);
    }

    // Declared before the header, so it is built first and destroyed last: the header is given a
    // pointer to this scene's shell.
    HomeScene scene;
    AssistantHeaderLook header;
};

}  // namespace

TEST_F(AssistantHeader, WithoutVoiceInputItIsYourAIAndATapOnlyBounces) {
    EXPECT_EQ(header.help(), u"Your AI"_s);
    header.tap();
    // One tap is counted in two places, the shell's view and the header itself; both start at 0
    // because each test gets a fresh fixture.
    EXPECT_EQ(scene.view().orbPoke(), 1);
    EXPECT_EQ(header.poke(), 1);
}

TEST_F(AssistantHeader, WithVoiceInputATapStartsItButNeverDuringATalk) {
    int toggles = 0;
    header.setToggleVoice([&] { ++toggles; });
    EXPECT_EQ(header.help(), u"Talk to your AI"_s) << "no key is named that the shell does not bind";
    header.tap();
    EXPECT_EQ(toggles, 1);
    // The voice callback stays set, so the talk alone is what holds back the second toggle.
    scene.store().setTalking(true);
    header.tap();
    EXPECT_EQ(toggles, 1) << "while talking the tap only bounces";
    // Both taps poke the orb, though only the first toggled: two pokes against one toggle.
    EXPECT_EQ(scene.view().orbPoke(), 2);
}

TEST_F(AssistantHeader, TheTalkSwellsAndLightsTheOrb) {
    EXPECT_DOUBLE_EQ(header.orbScale(), 0.8);
    // 72 and 65.6 are 0.8 times 90 and 82, so the frame is checked at the fixture's scale.
    EXPECT_DOUBLE_EQ(header.frameWidth(), 72);
    EXPECT_DOUBLE_EQ(header.frameHeight(), 65.6);
    EXPECT_EQ(header.glowOpacity(), 0);
    scene.store().setVoiceListening(true);
    EXPECT_TRUE(header.orbListening());
    // Listening is left on here, so the false below shows that a talk overrides it, not that
    // listening had ended.
    scene.store().setTalking(true);
    EXPECT_FALSE(header.orbListening()) << "no listening look during a talk";
    EXPECT_TRUE(header.orbNodding()) << "quiet: it nods along";
    // A level of 0.5 gives a scale of 0.8 * 1.06 = 0.848 and a glow of 0.4, and any nodding must
    // stop.
    scene.store().setTalkLevel(0.5);
    EXPECT_DOUBLE_EQ(header.orbScale(), 0.8 * 1.06);
    EXPECT_DOUBLE_EQ(header.glowOpacity(), 0.4);
    EXPECT_FALSE(header.orbNodding());
    header.setWorking(true);
    EXPECT_FALSE(header.orbWorking()) << "a talk is no work look";
}

TEST_F(AssistantHeader, TheCaptionUnderTheOrb) {
    const QString question = scene.say(u"Is the venue booked?"_s);
    const struct {
        const char* name;
        bool talking;
        bool status;
        bool working;
        bool caption;
        std::optional<QString> liveStatus;
        bool writing;
        const char* kind;
        QString text;
    } cases[] = {
        {"idle", false, true, false, true, std::nullopt, false, "none", {}},
        {"thinking", false, true, true, true, std::nullopt, false, "status", u"Thinking…"_s},
        {"writing", false, true, true, true, std::nullopt, true, "status", u"Writing…"_s},
        {"the live status wins", false, true, true, true, u"Reading the brief"_s, true, "status",
         u"Reading the brief"_s},
        {"no caption allowed", false, true, true, false, u"Reading the brief"_s, false, "none", {}},
        {"talking", true, true, true, true, std::nullopt, false, "talk", {}},
        {"talking without status", true, false, true, true, std::nullopt, false, "none", {}},
    };
    // The rows share one scene and one header, so each pass sets every input again, nullopt
    // clearing the live status of the row before.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        scene.store().setTalking(one.talking);
        header.setStatus(one.status);
        header.setWorking(one.working);
        header.setCaption(one.caption);
        if (one.writing) {
            scene.stream(u"The loft is"_s, question);
        }
        scene.store().setLiveStatus(one.liveStatus);
        EXPECT_EQ(header.captionKind(), QString::fromLatin1(one.kind));
        EXPECT_EQ(header.statusText(), one.text);
        // A stream left open would carry over into the rows after this one, which expect no
        // writing.
        if (one.writing) {
            scene.endStream(question);
        }
    }
}

TEST(AssistantHeaderView, AClickOnTheOrbBouncesIt) {
    HomeScene scene;
    OffscreenWindow window("Rectangle { anchors.fill: parent; color: \"#1c1c1e\" }\n"
                           "AssistantHeader { objectName: \"header\"; x: 20; y: 20; shell: home; orbScale: 0.8;"
                           " working: true }\n",
                           200, 200, {true, platform::DesktopAppearance::ColorScheme::dark, false, false},
                           [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    QObject* header = window.find("header");
    window.grab();
    QQuickItem* orb = drawnItemsNamed(header, u"assistantOrb"_s).value(0);
    // Fatal, because the lines below dereference the orb.
    ASSERT_TRUE(orb);
    EXPECT_DOUBLE_EQ(orb->width(), 72);
    EXPECT_EQ(drawnItemsNamed(header, u"assistantStatus"_s).value(0)->property("text").toString(), u"Thinking…"_s);
    // The click takes window coordinates, so the orb's centre is mapped out of its own item first.
    QTest::mouseClick(window.window(), Qt::LeftButton, {}, orb->mapToScene(orb->boundingRect().center()).toPoint());
    EXPECT_EQ(scene.view().orbPoke(), 1);
    // The rise is awaited before the return to 1: an orb still at rest would pass the second wait
    // at once and prove no bounce.
    ASSERT_TRUE(testsupport::runUntil([&] { return orb->property("bounce").toDouble() > 1.03; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return std::abs(orb->property("bounce").toDouble() - 1) < 0.001; }));
}
