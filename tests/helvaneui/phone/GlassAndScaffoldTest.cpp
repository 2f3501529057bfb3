// The glass controls, the phone buttons and the screen scaffold drawn
// offscreen, measured in the window and, where the look is the point, in
// pixels.

#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "support/EventLoop.h"

#include <QQuickItem>

#include <cmath>

#include <gtest/gtest.h>

using phonescene::item;
using phonescene::placed;
using phonescene::staticRender;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// Scenes are written as QML strings, loaded into an offscreen window, and then checked by item
// geometry, by properties, by simulated clicks or by pixels of a grabbed image. This helper and
// the next sort pixels into white backdrop and dark glass, with some slack for blending at edges.
// The screen scaffold is tested in two modes: the default look scrolls, while the look from
// staticRender() draws its own header and a fixed page. Clicks and scrolling change the scene, so
// positions to compare against are read before them.
bool isWhite(const QColor& colour) {
    return colour.red() > 245 && colour.green() > 245 && colour.blue() > 245;
}

// Accepts a dark, nearly neutral grey. 0x2C2C2E passes with red 44 and blue 46, while pure black
// fails on the lower bound and white on the upper one.
bool isGlass(const QColor& colour) {
    return colour.red() >= 30 && colour.red() <= 52 && std::abs(colour.red() - colour.blue()) <= 5;
}

}  // namespace

// The white rectangle comes first so that it lies behind the capsules, and a pixel that a capsule
// leaves uncovered reads as white.
TEST(GlassCapsule, ACircleOnAWideFrameIsTheShorterSideCentred) {
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        GlassCapsule { objectName: "wide"; circle: true; width: 60; height: 40 }
        GlassCapsule { objectName: "small"; circle: true; y: 50; width: 40; height: 40 }
        GlassCapsule { objectName: "pill"; y: 100; width: 80; height: 30 }
    )",
                          100, 140, {});
    const QImage image = scene.grab();
    EXPECT_TRUE(isGlass(image.pixelColor(30, 20))) << "the middle of the circle";
    // In a 60 by 40 frame the circle is 40 across and covers x 10 to 50, so 6 and 54 fall in the
    // free strips on either side.
    EXPECT_TRUE(isWhite(image.pixelColor(6, 20))) << "left of the circle, inside the frame";
    EXPECT_TRUE(isWhite(image.pixelColor(54, 20))) << "right of the circle, inside the frame";
    EXPECT_TRUE(isGlass(image.pixelColor(12, 20))) << "the circle starts 10 in";
    // This point is 17.5 from the centre on both axes, about 24.7 in a straight line, and so
    // outside the radius of 20 although its x is within the circle's span.
    EXPECT_TRUE(isWhite(image.pixelColor(12, 2))) << "the corners of the frame stay clear";

    // With its ring, the 40-point circle is still 40 wide.
    EXPECT_TRUE(isWhite(image.pixelColor(40, 70))) << "nothing past the right edge";
    // The item covers x 0 to 39, so 39 is its last column and 40 the first one outside. Checking
    // both catches a ring drawn outside the edge as well as one drawn too far inside.
    EXPECT_FALSE(isWhite(image.pixelColor(39, 70))) << "the edge pixel is the ring";
    EXPECT_TRUE(isWhite(image.pixelColor(20, 90))) << "nothing below";
    QQuickItem* ring = item(scene, "small")->findChild<QQuickItem*>(QStringLiteral("glassRing"));
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->width(), 40);

    // The pill is brighter at its top edge (the ring) than in its body.
    EXPECT_GT(image.pixelColor(40, 100).red(), image.pixelColor(40, 115).red());
    // The pill's end has a radius of 15 around (15, 115). This pixel is about 19 away from that
    // point, so a square end would cover it and a round one does not.
    EXPECT_TRUE(isWhite(image.pixelColor(1, 101))) << "the pill's ends are round";
}

TEST(GlassIconButton, RunsItsActionAndReadsItsLabel) {
    // The host copies the attached accessible name into a plain property, because the test can
    // read that by name from C++. It also holds the tap counter that the second button's action
    // raises.
    OffscreenWindow scene(R"(
        Item {
            id: host
            objectName: "host"
            property int taps: 0
            readonly property string spoken: plain.Accessible.name
            GlassIconButton { id: plain; objectName: "plain"; symbol: "ellipsis"; label: "More" }
            GlassIconButton {
                objectName: "acting"; x: 50; symbol: "plus"; label: "New"
                tapAction: function () { host.taps += 1 }
            }
        }
    )",
                          100, 60, {});
    QObject* host = scene.find("host");
    EXPECT_EQ(placed(item(scene, "plain")).size(), QSizeF(40, 40));
    EXPECT_EQ(host->property("spoken").toString(), QStringLiteral("More")) << "not the symbol's name";

    // The first button covers x 0 to 40 and has no action. It is clicked first, while the counter
    // is still zero, so a tap that reached the other button's action would show.
    phonescene::click(scene.window(), {20, 20});
    EXPECT_EQ(host->property("taps").toInt(), 0) << "without an action a tap does nothing";
    phonescene::click(scene.window(), {70, 20});
    EXPECT_EQ(host->property("taps").toInt(), 1);
}

TEST(PhoneButtonStyle, FillsANarrowContainerAndSpringsWhenPressed) {
    // ColumnLayout is not part of the scene's usual imports, so its module is passed as an extra
    // import line in the last argument. The 120 width is set on the layout alone, and the buttons
    // have to take it over.
    OffscreenWindow scene(R"(
        ColumnLayout {
            width: 120
            spacing: 8
            StyledButton { objectName: "prominent"; buttonStyle: ButtonKinds.PhoneProminent; text: "Approve and run" }
            StyledButton { objectName: "secondary"; buttonStyle: ButtonKinds.PhoneSecondary; text: "Later" }
            StyledButton { objectName: "destructive"; buttonStyle: ButtonKinds.PhoneDestructive; text: "Stop" }
        }
    )",
                          200, 200, {}, {}, "import QtQuick.Layouts\n");
    for (const char* name : {"prominent", "secondary", "destructive"}) {
        SCOPED_TRACE(name);
        const QRectF rect = placed(item(scene, name));
        EXPECT_EQ(rect.width(), 120);
        // A lower bound, so a label that needs more room may make its button taller.
        EXPECT_GE(rect.height(), 52);
    }
    const QImage image = scene.grab();
    // Four pixels below the top edge the sample is on the button's fill and above its label.
    EXPECT_TRUE(isWhite(image.pixelColor(60, 4))) << "prominent is white";
    const QRectF secondary = placed(item(scene, "secondary"));
    EXPECT_TRUE(nearColour(image.pixelColor(60, int(secondary.top()) + 4), QColor(0x2C, 0x2C, 0x2E)));
    // This works because the scene behind the button is not white; on a white backdrop the check
    // could not tell a clear corner from a filled one.
    EXPECT_FALSE(isWhite(image.pixelColor(1, 1))) << "the capsule's corner stays clear";

    QQuickItem* button = item(scene, "prominent");
    const QPointF centre = placed(button).center();
    phonescene::press(scene.window(), centre);
    // Scale and opacity are animated, so the test runs the event loop until both are within 0.001
    // of the pressed values instead of reading them straight after the press.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return std::abs(button->scale() - 0.97) < 0.001 && std::abs(button->opacity() - 0.85) < 0.001; }));
    // Uses the centre measured before the press, so the release lands on the same point even while
    // the button is drawn smaller.
    phonescene::release(scene.window(), centre);
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return std::abs(button->scale() - 1) < 0.001 && std::abs(button->opacity() - 1) < 0.001; }));
}

TEST(PhoneTokens, RowFillStaysDarkUnderALightDesktop) {
    OffscreenWindow::Look light;
    light.scheme = Scheme::light;
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        PhoneSection { width: 200; PhoneRow { title: "Row" } }
    )",
                          220, 120, light);
    // With white behind the section, a see-through row or one that followed the light desktop
    // would give a bright pixel here.
    EXPECT_TRUE(nearColour(scene.grab().pixelColor(100, 24 + 40), QColor(0x1C, 0x1C, 0x1E), 1));
}

TEST(PhoneScreen, LiveContentEndsClearOfTheBottomInset) {
    struct Case {
        int inset;
        double clearance;
    };
    // The clearance is the inset plus 20 in both cases. In the 400-high window the content
    // therefore ends at 310 with an inset of 70, and at 380 with none.
    for (const Case c : {Case{70, 90}, Case{0, 20}}) {
        SCOPED_TRACE(c.inset);
        OffscreenWindow scene("PhoneScreen { anchors.fill: parent; title: \"Home\"; back: \"Projects\"; "
                              "bottomInset: " +
                                  QByteArray::number(c.inset) +
                                  "\n Rectangle { objectName: \"tall\"; width: 100; height: 900 } }",
                              393, 400, {});
        auto* scroller = item(scene, "phoneScreenScroller");
        ASSERT_TRUE(scroller->isVisible());
        // Jumps to the last scroll position, the content's height less the visible height. The
        // events are drained afterwards so that the layout has settled before the rectangle is
        // measured.
        scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() - scroller->height());
        testsupport::drainEvents();
        EXPECT_NEAR(placed(item(scene, "tall")).bottom(), 400 - c.clearance, 0.01);
        EXPECT_EQ(placed(item(scene, "tall")).left(), 20) << "the page margin";
    }
}

TEST(PhoneScreen, LiveDrawsNeitherBackLabelNorTitle) {
    OffscreenWindow scene(R"(
        PhoneScreen {
            anchors.fill: parent; title: "Home"; subtitle: "2 working"; back: "Projects"
            trailing: [ GlassIconButton { objectName: "more"; symbol: "ellipsis"; label: "More" } ]
            Rectangle { objectName: "body"; width: 10; height: 10 }
        }
    )",
                          393, 400, {});
    EXPECT_FALSE(item(scene, "phoneScreenTitle")->isVisible());
    EXPECT_FALSE(item(scene, "phoneScreenBack")->isVisible());
    // The button is created and can be found by name, but having no window means that the screen
    // has not placed it in its own item tree.
    EXPECT_FALSE(item(scene, "more")->window()) << "the stack's bar shows the trailing controls";
    EXPECT_TRUE(item(scene, "body")->isVisible());
    const QImage image = scene.grab();
    // The body is just 10 by 10, so this point shows what lies behind the content.
    EXPECT_EQ(image.pixelColor(300, 300), QColor(Qt::black)) << "the content scrolls over black";
}

TEST(PhoneScreen, StaticHeaderIsFortyFourHighWithOrWithoutItsControls) {
    struct Case {
        const char* name;
        QByteArray properties;
        bool back;
        bool trailing;
    };
    // The four cases cover each combination of back label and trailing control, so a header that
    // took its height from whichever is present would fail in at least one of them.
    const Case cases[] = {
        {"both", "back: \"Home\"; trailing: [ GlassIconButton { objectName: \"more\"; symbol: \"ellipsis\" } ]", true,
         true},
        {"back only", "back: \"Home\"", true, false},
        {"trailing only", "trailing: [ GlassIconButton { objectName: \"more\"; symbol: \"ellipsis\" } ]", false, true},
        {"neither", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenWindow scene("PhoneScreen { anchors.fill: parent; title: \"Projects\"; " + c.properties +
                                  "\n Rectangle { objectName: \"body\"; width: 10; height: 10 } }",
                              393, 500, staticRender());
        const QRectF header = placed(item(scene, "phoneScreenHeader"));
        EXPECT_EQ(header.top(), 0);
        EXPECT_EQ(header.height(), 44);
        EXPECT_EQ(item(scene, "phoneScreenBack")->isVisible(), c.back);
        if (c.back) {
            const QRectF back = placed(item(scene, "phoneScreenBack"));
            EXPECT_EQ(back.left(), 20);
            EXPECT_EQ(back.height(), 40);
            // A 40-high capsule centred in the 44-high header leaves 2 free above and below it.
            EXPECT_EQ(back.center().y(), 22);
        }
        // The button exists just in the cases whose QML declares it, so it may be looked up in
        // those alone.
        if (c.trailing) {
            const QRectF more = placed(item(scene, "more"));
            EXPECT_EQ(more.right(), 393 - 20);
            EXPECT_EQ(more.center().y(), 22);
        }
        const QRectF title = placed(item(scene, "phoneScreenTitle"));
        EXPECT_EQ(title.top(), 44);
        EXPECT_TRUE(item(scene, "phoneScreenTitle")->isVisible());
        // The body starts 14 below the title itself, so an absent subtitle must not leave a line
        // or a gap behind.
        EXPECT_EQ(placed(item(scene, "body")).top(), title.bottom() + 14) << "no subtitle";
    }
}

TEST(PhoneScreen, StaticSubtitleSitsUnderTheTitle) {
    OffscreenWindow scene(R"(
        PhoneScreen {
            anchors.fill: parent; title: "Projects"; subtitle: "3 active"
            Rectangle { objectName: "body"; width: 10; height: 10 }
        }
    )",
                          393, 500, staticRender());
    const QRectF title = placed(item(scene, "phoneScreenTitle"));
    // The subtitle is reached by position, as the third child of the title's parent. Adding or
    // reordering children there makes this pick another item or run past the end.
    auto* subtitle = qobject_cast<QQuickItem*>(item(scene, "phoneScreenTitle")->parentItem()->childItems().at(2));
    ASSERT_TRUE(subtitle);
    const QRectF below = placed(subtitle);
    EXPECT_EQ(below.top(), title.bottom());
    // The point of space between the two texts is padding inside the subtitle, which is why its
    // rectangle can begin exactly where the title's ends.
    EXPECT_EQ(subtitle->property("topPadding").toDouble(), 1);
    EXPECT_EQ(placed(item(scene, "body")).top(), below.bottom() + 14);
}

TEST(PhoneScreen, StaticDoesNotScrollAndItsBackCapsuleIsInert) {
    // The mouse area is declared before the screen and so lies beneath it. It counts a click just
    // when nothing above accepts it, which is how the test sees that the back capsule is inert.
    OffscreenWindow scene(R"(
        MouseArea { objectName: "under"; anchors.fill: parent; property int clicks: 0; onClicked: clicks += 1 }
        PhoneScreen {
            anchors.fill: parent; title: "Agent"; back: "Project"; bottomInset: 70
            Rectangle { objectName: "tall"; width: 100; height: 2000; color: "#808080" }
        }
    )",
                          393, 600, staticRender());
    EXPECT_FALSE(item(scene, "phoneScreenScroller")->isVisible());
    const double top = placed(item(scene, "tall")).top();
    const QRectF page = placed(item(scene, "phoneScreenStatic"));
    // The page ends at 530. The scrolling look would keep 20 more free, so the two modes must not
    // share this margin.
    EXPECT_EQ(page.bottom(), 600 - 70) << "the inset stays free, nothing more";
    EXPECT_TRUE(item(scene, "phoneScreenStatic")->clip());
    const QImage image = scene.grab();
    // The grey rectangle is 2000 high and would reach this point if the page did not clip it. At y
    // 560 the pixel is 30 below the page's end.
    EXPECT_EQ(image.pixelColor(50, 560), QColor(Qt::black)) << "the content is cut above the inset";

    phonescene::click(scene.window(), placed(item(scene, "phoneScreenBack")).center());
    EXPECT_EQ(scene.find("under")->property("clicks").toInt(), 1) << "the capsule took nothing";
    EXPECT_EQ(placed(item(scene, "tall")).top(), top) << "nothing moved";
}

TEST(PhoneScreen, WithoutEnvironmentValuesItRendersLiveInTheDarkPalette) {
    // Leaves the scene without its theme values and asks for a light desktop, so the screen has to
    // fall back on its own defaults for both the mode and the palette.
    OffscreenWindow::Look bare;
    bare.themed = false;
    bare.scheme = Scheme::light;
    OffscreenWindow scene(R"(
        PhoneScreen {
            objectName: "screen"; anchors.fill: parent; title: "Home"; subtitle: "Fine"
            readonly property color subtitleColour: Environment.palette.secondary
        }
    )",
                          393, 300, bare);
    EXPECT_TRUE(item(scene, "phoneScreenScroller")->isVisible());
    EXPECT_EQ(scene.find("screen")->property("subtitleColour").value<QColor>(), QColor(0xA0, 0xA0, 0xA6));
}
