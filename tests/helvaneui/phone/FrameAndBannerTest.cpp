// The phone frame and its island, and the live activity banner, drawn
// offscreen: where the island and its pieces sit in each look, the status
// bar with an empty time, the content's room and its cut corners, the
// frame's fixed size and dark scheme, and the banner's counts.

#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::item;
using phonescene::placed;
using phonescene::within;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// Tests here assemble QML source as a string, load it into an offscreen window of a chosen size,
// find items by objectName and compare their rectangles, properties or grabbed pixels with fixed
// numbers. Most frame tests get their source from this helper, which pastes the island in as a QML
// expression but puts the time in quotes, and adds a blue rectangle as content so that content
// pixels can be told from the black of the frame. Nothing is escaped, so a quote or backslash in
// either argument would change the QML. The scenes share no state, as each test builds its own.
QByteArray frameWith(const QByteArray& island, const QByteArray& time = "9:41") {
    return "PhoneFrame { objectName: \"frame\"; time: \"" + time + "\"; island: " + island +
           "\n Rectangle { objectName: \"filling\"; anchors.fill: parent; color: \"#336699\" } }";
}

}  // namespace

TEST(PhoneFrame, IdleIslandIsACentredBlackPill) {
    OffscreenWindow scene(frameWith("PhoneIslands.idle()"), 393, 852, {});
    const QRectF island = placed(item(scene, "phoneIsland"));
    // A 126-wide pill centred in 393 would start at 133.5. The half-pixel tolerance also accepts
    // one snapped to 133 or 134, whose centre is then 196 or 197.
    EXPECT_NEAR(island.center().x(), 393 / 2.0, 0.5);
    EXPECT_EQ(island.top(), 11);
    EXPECT_EQ(island.size(), QSizeF(126, 37));
    EXPECT_LT(placed(item(scene, "phoneTime")).right(), island.left()) << "between the time and the symbols";
    EXPECT_GT(placed(item(scene, "phoneStatusSymbols")).left(), island.right());
    const QImage image = scene.grab();
    // The sample lies in the middle of the pill, which spans y 11 to 48.
    EXPECT_EQ(image.pixelColor(196, 29), QColor(Qt::black));
    // The live and alert pieces must exist in the idle look too and merely be hidden, because the
    // lookup result is dereferenced.
    EXPECT_FALSE(within(item(scene, "phoneIsland"), "phoneIslandLive")->isVisible());
    EXPECT_FALSE(within(item(scene, "phoneIsland"), "phoneIslandAlert")->isVisible());
}

TEST(PhoneFrame, LiveIslandKeepsItsWidthWhateverItsText) {
    // The second text is far too wide for the pill, so equal results for both show that the width
    // does not come from the text.
    for (const QByteArray& text : {QByteArray("2 working"), QByteArray("12 agents working through the night shift")}) {
        SCOPED_TRACE(text.toStdString());
        OffscreenWindow scene(frameWith("PhoneIslands.live(\"claude\", \"" + text + "\")"), 393, 852, {});
        QQuickItem* island = item(scene, "phoneIsland");
        const QRectF pill = placed(island);
        EXPECT_NEAR(pill.center().x(), 393 / 2.0, 0.5);
        EXPECT_EQ(pill.top(), 11);
        EXPECT_EQ(pill.size(), QSizeF(176, 37));
        EXPECT_EQ(placed(within(island, "phoneIslandMark")).left(), pill.left() + 10);
        EXPECT_EQ(placed(within(island, "phoneIslandMark")).width(), 20);
        const QRectF activity = placed(within(island, "phoneIslandActivity"));
        EXPECT_NEAR(activity.right(), pill.right() - 10, 0.5);
        // The mark takes 10 to 30 from the pill's left edge, so the text may start at 38 at the
        // earliest. With 10 kept free on the right, that leaves it at most 128 of the 176.
        EXPECT_GE(activity.left(), placed(within(island, "phoneIslandMark")).right() + 8 - 0.5);
    }
}

TEST(PhoneFrame, AlertIslandGrowsWithItsTextUpToTheScreen) {
    // Holds the width of the previous, shorter text, so the loop depends on the texts being listed
    // from short to long.
    double shortWidth = 0;
    for (const QByteArray& text : {QByteArray("Needs you"), QByteArray("Three agents need you to sign in again"),
                                   QByteArray("A very long alert that keeps going well past the width of any phone "
                                              "screen and then some more")}) {
        SCOPED_TRACE(text.toStdString());
        OffscreenWindow scene(frameWith("PhoneIslands.alert(\"" + text + "\")"), 393, 852, {});
        const QRectF pill = placed(item(scene, "phoneIsland"));
        EXPECT_NEAR(pill.center().x(), 393 / 2.0, 0.5) << "centred";
        EXPECT_EQ(pill.height(), 37);
        EXPECT_LE(pill.width(), 393);
        EXPECT_GT(pill.width(), shortWidth) << "grows with its text";
        // The cap lets the growth check pass once the pill has reached the screen's width. If the
        // second text already gave 393, the third could not be wider, but 393 is still greater
        // than the stored 392. Together with the upper bound above, a pill that follows a full one
        // must be between 392 and 393 wide.
        shortWidth = std::min(pill.width(), 392.0);
        EXPECT_TRUE(within(item(scene, "phoneIsland"), "phoneIslandAlert")->isVisible());
    }
}

TEST(PhoneFrame, AnEmptyTimeLeavesTheRestInPlace) {
    OffscreenWindow withTime(frameWith("PhoneIslands.idle()"), 393, 852, {});
    // Differs from the first scene in the time alone, so any shift of the island or the symbols
    // comes from the missing text.
    OffscreenWindow empty(frameWith("PhoneIslands.idle()", ""), 393, 852, {});
    EXPECT_EQ(placed(item(empty, "phoneIsland")), placed(item(withTime, "phoneIsland")));
    EXPECT_EQ(placed(item(empty, "phoneStatusSymbols")), placed(item(withTime, "phoneStatusSymbols")));
    EXPECT_EQ(placed(item(empty, "phoneStatusSymbols")).right(), 393 - 22);
    const QImage image = empty.grab();
    // Scans the row from x 22 to 111, which ends well before the island at about 133. The
    // assertion stops at the first stray pixel instead of reporting up to 90 of them.
    for (int x = 22; x < 22 + 90; ++x) {
        ASSERT_EQ(image.pixelColor(x, 27), QColor(Qt::black)) << "nothing at x " << x;
    }
}

TEST(PhoneFrame, ContentFillsBelowTheStatusBarAndIsCutByTheOutline) {
    OffscreenWindow scene(frameWith("PhoneIslands.idle()"), 393, 852, {});
    // The status bar takes 54, and 54 + 798 gives the full 852.
    EXPECT_EQ(placed(item(scene, "filling")), QRectF(0, 54, 393, 798)) << "offered 393 × 798 under the status bar";
    const QRectF home = placed(item(scene, "phoneHomeIndicator"));
    EXPECT_NEAR(home.center().x(), 393 / 2.0, 0.5);
    EXPECT_EQ(home.bottom(), 852 - 8);
    EXPECT_EQ(home.size(), QSizeF(139, 5));
    const QImage image = scene.grab();
    // The indicator spans y 839 to 844, so this row crosses it. The content's own red is 0x33, or
    // 51, so a value above 150 can't come from the content.
    EXPECT_GT(image.pixelColor(196, 841).red(), 150) << "the indicator over the content";
    EXPECT_TRUE(nearColour(image.pixelColor(196, 700), QColor(0x33, 0x66, 0x99)));
    // The corner pixels are compared just when the scene is drawn with OpenGL; with another
    // renderer the rest of the test still runs.
    if (OffscreenWindow::drawsWithOpenGL()) {
        // The corner's circle has its centre at (55, 797). This pixel is about 52 away from it on
        // both axes, so roughly 73 in a straight line, which is well outside a radius of 55.
        EXPECT_EQ(image.pixelColor(3, 849), QColor(Qt::black)) << "cut at the 55-point corner";
        EXPECT_EQ(image.pixelColor(390, 849), QColor(Qt::black));
    }
    // The bezel is a one-point line inside the outline.
    EXPECT_TRUE(nearColour(image.pixelColor(0, 400), QColor(0x2A, 0x2A, 0x2D), 6));
    // Two pixels in, the content's colour must already show, so a thicker bezel fails here. Row
    // 400 is on the straight part of the side, far from the rounded corners.
    EXPECT_TRUE(nearColour(image.pixelColor(2, 400), QColor(0x33, 0x66, 0x99)));
}

TEST(PhoneFrame, KeepsItsSizeAndDrawsDarkUnderALightDesktop) {
    OffscreenWindow::Look light;
    light.scheme = Scheme::light;
    // The frame is told to fill a 600 by 1000 window, which is larger than the phone in both
    // directions, so a screen that followed its anchors would be measured at the wrong size.
    OffscreenWindow scene(R"(
        PhoneFrame {
            objectName: "frame"; anchors.fill: parent; time: "9:41"
            Text { objectName: "inside"; text: "Dark"; color: Environment.palette.primary
                   readonly property color backdrop: Environment.palette.background }
        }
    )",
                          600, 1000, light);
    EXPECT_EQ(placed(item(scene, "phoneScreen")).size(), QSizeF(393, 852));
    EXPECT_EQ(placed(item(scene, "phoneScreen")).top(), 0);
    EXPECT_EQ(placed(item(scene, "phoneFrameContent")).size(), QSizeF(393, 798));
    EXPECT_EQ(scene.environment()->palette(), Palette::dark());
    // Reads the colour that the QML binding resolved to inside the frame, which shows that content
    // placed there gets the dark palette as well, not just the scene's environment object.
    EXPECT_EQ(scene.find("inside")->property("color").value<QColor>(), Palette::dark().primary);

    OffscreenWindow small(R"(PhoneFrame { anchors.fill: parent; time: "9:41" })", 200, 300, light);
    EXPECT_EQ(placed(item(small, "phoneScreen")).size(), QSizeF(393, 852)) << "also when offered less";
}

TEST(LiveActivityBanner, CountsDotAndOneLineTexts) {
    // The banners set no width of their own, so the 360 measured below has to come from the
    // column. The last one names a provider unlike the others and must still lay out its texts.
    OffscreenWindow scene(R"(
        Column {
            width: 360
            LiveActivityBanner { objectName: "idle"; provider: "claude"; title: "Claude"; detail: "Nothing running"
                                 working: 0; ready: 0 }
            LiveActivityBanner { objectName: "busy"; provider: "codex"; title: "Codex"; detail: "Refactoring the parser"
                                 working: 12; ready: 3 }
            LiveActivityBanner { objectName: "negative"; provider: "gemini"; title: "Gemini"; detail: "Odd count"
                                 working: -2; ready: 1 }
            LiveActivityBanner {
                objectName: "long"; provider: "nobody"; working: 47; ready: 1
                title: "A title much too long to fit on a single line of the banner at all"
                detail: "And a detail line that is far too long to fit on one line either"
            }
        }
    )",
                          360, 400, {});
    struct Case {
        const char* banner;
        const char* working;
        const char* ready;
        bool dot;
    };
    // The dot goes with a working count above zero: 12 turns it on, while 0 and -2 leave it off.
    // The number itself is shown as given, so -2 appears as "-2" and is not clamped to 0.
    for (const Case c : {Case{"idle", "0", "0 ready", false}, Case{"busy", "12", "3 ready", true},
                         Case{"negative", "-2", "1 ready", false}}) {
        SCOPED_TRACE(c.banner);
        QQuickItem* banner = item(scene, c.banner);
        EXPECT_EQ(within(banner, "bannerWorking")->property("text").toString(), QString::fromLatin1(c.working));
        EXPECT_EQ(within(banner, "bannerReady")->property("text").toString(), QString::fromLatin1(c.ready));
        EXPECT_EQ(within(banner, "bannerDot")->property("active").toBool(), c.dot);
        EXPECT_EQ(banner->width(), 360) << "the width its container offers";
    }
    QQuickItem* longOne = item(scene, "long");
    EXPECT_TRUE(within(longOne, "bannerTitle")->property("truncated").toBool());
    EXPECT_TRUE(within(longOne, "bannerDetail")->property("truncated").toBool());
    // Being truncated does not rule out several lines, since a wrapped text can be cut after its
    // last allowed line. The line count closes that gap.
    EXPECT_EQ(within(longOne, "bannerTitle")->property("lineCount").toInt(), 1);
    // Equal within the rounding of the face's design units.
    EXPECT_NEAR(within(item(scene, "busy"), "bannerWorking")->width(), within(longOne, "bannerWorking")->width(), 0.05)
        << "12 is as wide as 47";
    EXPECT_EQ(placed(within(item(scene, "busy"), "bannerMark")).left(), 16);
    EXPECT_EQ(placed(within(item(scene, "busy"), "bannerMark")).width(), 34);
}
