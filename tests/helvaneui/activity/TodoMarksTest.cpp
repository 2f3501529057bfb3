// The finished to-do's tick and strike: only the ring for the first 0.55 s,
// done after 1.5 s, a strike that spans its container's width, one of zero
// width that draws nothing, and both drawn done in a static render.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/TodoMarks.h"
#include "support/SteppedAnimations.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The first strike fills a title 120 wide, the width the tests expect of a finished line. The
// second has a container of the same height but no width.
const QByteArray marks = R"(
    TodoTick { objectName: "tick"; x: 10; y: 10 }
    Item {
        objectName: "title"; x: 40; y: 10; width: 120; height: 16
        TodoStrike { objectName: "strike"; anchors.fill: parent }
    }
    Item {
        x: 40; y: 40; width: 0; height: 16
        TodoStrike { objectName: "emptyStrike"; anchors.fill: parent }
    }
)";

// The name has to be in the scene, as the result of find() is used directly. A property that
// doesn't exist reads as 0.
double layer(const OffscreenWindow& scene, const char* name, const char* property) {
    return scene.find(name)->property(property).toDouble();
}

}  // namespace

TEST(TodoMarks, TheTickLayersFollowItsProgress) {
    const QVariantMap undone = TodoMarks::tick(0);
    EXPECT_EQ(undone.value(QStringLiteral("ringOpacity")).toDouble(), 1);
    // The disc and the mark start small rather than at nothing; it is the disc's opacity of 0 that
    // hides it at the start.
    EXPECT_EQ(undone.value(QStringLiteral("discScale")).toDouble(), 0.2);
    EXPECT_EQ(undone.value(QStringLiteral("discOpacity")).toDouble(), 0);
    EXPECT_EQ(undone.value(QStringLiteral("markScale")).toDouble(), 0.3);
    EXPECT_EQ(undone.value(QStringLiteral("glowOpacity")).toDouble(), 0);
    EXPECT_EQ(undone.value(QStringLiteral("glowRadius")).toDouble(), 0);
    const QVariantMap done = TodoMarks::tick(1);
    EXPECT_EQ(done.value(QStringLiteral("ringOpacity")).toDouble(), 0);
    EXPECT_EQ(done.value(QStringLiteral("discScale")).toDouble(), 1);
    EXPECT_EQ(done.value(QStringLiteral("markOpacity")).toDouble(), 1);
    EXPECT_NEAR(done.value(QStringLiteral("glowOpacity")).toDouble(), 0.6, 1e-12);
    EXPECT_EQ(done.value(QStringLiteral("glowRadius")).toDouble(), 6);
    // Overshooting, the disc grows past full size while staying opaque.
    const QVariantMap over = TodoMarks::tick(1.1);
    // The scale runs on in a straight line from 0.2 at progress 0 to 1 at progress 1: 0.2 + 0.8 ×
    // 1.1 = 1.08. Opacity stops at 1.
    EXPECT_NEAR(over.value(QStringLiteral("discScale")).toDouble(), 1.08, 1e-12);
    EXPECT_EQ(over.value(QStringLiteral("discOpacity")).toDouble(), 1);
    EXPECT_EQ(TodoMarks::tickMotion().delayMs, 550);
    // The strike starts 400 ms after the tick and ends at 950 + 350 = 1300 ms, which the test of
    // the finished marks at 1500 ms relies on.
    EXPECT_EQ(TodoMarks::strikeMotion().delayMs, 950);
    EXPECT_EQ(TodoMarks::strikeMotion().durationMs, 350);
    EXPECT_EQ(TodoMarks::strikeWidth(0.5, 0), 0);
}

TEST(TodoMarks, TheGlowIsTheSuccessColourAtTheLayersOpacity) {
    const QColor glow = TodoMarks::glow(QColor(48, 209, 88), 0.3);
    // rgb() leaves the alpha out, so the colour and the opacity are checked apart. QColor stores
    // alpha as a whole number, so 0.3 comes back only nearly.
    EXPECT_EQ(glow.rgb(), QColor(48, 209, 88).rgb());
    EXPECT_NEAR(glow.alphaF(), 0.3, 1e-3);
    EXPECT_EQ(TodoMarks::glow(QColor(48, 209, 88), 0).alpha(), 0);
}

TEST(TodoMarks, RingOnlyAtHalfASecondAndDoneAfterASecondAndAHalf) {
    if (OffscreenWindow::drawsWithOpenGL()) {
        GTEST_SKIP() << "the hardware renderer's loop drives the animations itself; its run draws the marks";
    }
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(marks, 200, 70, {});
    // 50 ms short of the tick's delay of 550 ms, so neither motion has begun.
    clock.step(500ms);
    EXPECT_EQ(layer(scene, "tickRing", "opacity"), 1);
    EXPECT_EQ(layer(scene, "tickDisc", "opacity"), 0);
    EXPECT_EQ(layer(scene, "tickMark", "opacity"), 0);
    EXPECT_FALSE(scene.find("tickGlow")->property("visible").toBool()) << "no glow yet";
    EXPECT_EQ(layer(scene, "strikeLine", "width"), 0);
    EXPECT_FALSE(scene.find("strikeLine")->property("visible").toBool());

    // The steps add up: the clock now stands at 1500 ms.
    clock.step(1000ms);
    EXPECT_EQ(layer(scene, "tickRing", "opacity"), 0);
    EXPECT_EQ(layer(scene, "tickDisc", "opacity"), 1);
    EXPECT_NEAR(layer(scene, "tickDisc", "scale"), 1, 1e-3);
    EXPECT_NEAR(layer(scene, "tickMark", "scale"), 1, 1e-3);
    EXPECT_NEAR(layer(scene, "tickGlow", "blur"), 6, 1e-2);
    EXPECT_EQ(layer(scene, "strikeLine", "width"), 120);

    // Laid out again wider, the line spans the new width.
    qobject_cast<QQuickItem*>(scene.find("title"))->setWidth(150);
    // The clock isn't stepped in between, so the finished line takes its container's width at
    // once, without animating to it.
    EXPECT_EQ(layer(scene, "strikeLine", "width"), 150);
    // In a container of no width there is nothing to draw.
    auto* empty = scene.find("emptyStrike")->findChild<QQuickItem*>(QStringLiteral("strikeLine"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_FALSE(empty->isVisible());
}

TEST(TodoMarks, TheStrikeFollowsTheTick) {
    if (OffscreenWindow::drawsWithOpenGL()) {
        GTEST_SKIP() << "the hardware renderer's loop drives the animations itself; its run draws the marks";
    }
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(marks, 200, 70, {});
    // Exactly the strike's delay: its line is still at 0, while the tick is 400 ms into its own
    // motion.
    clock.step(950ms);
    EXPECT_GT(layer(scene, "tickDisc", "opacity"), 0) << "the tick lands first";
    EXPECT_EQ(layer(scene, "strikeLine", "width"), 0);
    // Half of the strike's 350 ms. A linear motion would stand at 60 of the 120 here, so anything
    // above that shows the ease-out.
    clock.step(175ms);
    const double halfway = layer(scene, "strikeLine", "width");
    EXPECT_GT(halfway, 60) << "an ease-out is past half its way at half its time";
    EXPECT_LT(halfway, 120);
}

TEST(TodoMarks, AStaticRenderDrawsThemDone) {
    // The third field asks for the static render and the scheme stays at its default. No clock is
    // stepped, so the marks must be done from the start, and the test can run with either
    // renderer.
    OffscreenWindow scene(marks, 200, 70, {true, OffscreenWindow::Look{}.scheme, true, false});
    EXPECT_EQ(layer(scene, "tickRing", "opacity"), 0);
    EXPECT_EQ(layer(scene, "tickDisc", "opacity"), 1);
    EXPECT_EQ(layer(scene, "tickDisc", "scale"), 1);
    EXPECT_EQ(layer(scene, "strikeLine", "width"), 120);
    EXPECT_FALSE(scene.find("tickAnimation")->property("running").toBool());
    EXPECT_FALSE(scene.find("strikeAnimation")->property("running").toBool());
    const QImage image = scene.grab();
    const double ratio = image.devicePixelRatio();
    // The picture is in device pixels, so the scene's point is scaled: at a ratio of 2, (17.5, 12)
    // is read at (35, 24). The point lies 7.5 right of and 2 below the tick's corner at (10, 10).
    EXPECT_TRUE(
        nearColour(image.pixelColor(int(17.5 * ratio), int(12 * ratio)), scene.environment()->palette().success, 12))
        << "the disc is drawn";
}
