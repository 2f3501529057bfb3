// Every style and mark drawn offscreen, dark and light, live and static,
// with pixels read back where a colour is the point.

#include "ColourContrast.h"
#include "OffscreenWindow.h"
#include "ThumbContents.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/ShadowImage.h"
#include "HelvaneUI/foundation/ShadowPatch.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFont>
#include <QQuickItem>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One of everything the foundation draws.
const QByteArray everyPiece = R"(
    Column {
        width: 420
        spacing: 4
        StyledButton { buttonStyle: ButtonKinds.Primary; text: "Continue"; width: 300 }
        StyledButton { buttonStyle: ButtonKinds.Secondary; text: "Later"; width: 300 }
        StyledButton { buttonStyle: ButtonKinds.Ghost; text: "Skip"; width: 300 }
        Row {
            spacing: 4
            StyledButton { buttonStyle: ButtonKinds.Quiet; text: "Hide"; symbol: "eye.slash" }
            StyledButton { buttonStyle: ButtonKinds.Pearl; text: "Start" }
            StyledButton { buttonStyle: ButtonKinds.Chip; text: "Copy"; symbol: "doc.on.doc" }
            StyledButton { buttonStyle: ButtonKinds.GlassIcon; symbol: "xmark" }
            StyledButton { buttonStyle: ButtonKinds.Chip; text: "Off"; enabled: false }
        }
        StyledButton { buttonStyle: ButtonKinds.PressableRow; text: "A row that acts" }
        Row {
            spacing: 6
            LiveDot { size: 8 }
            LiveDot { size: 8; active: false }
            StatusPill { text: "Live"; symbol: "circle.fill" }
            StatusPill { text: "Plain" }
            CheckRing { passed: 3; total: 5 }
            Spinner {}
            Symbol { name: "stop.fill"; size: 14 }
        }
        LiveCounts { working: 2; ready: 1; needsYou: 3 }
        Sparkline { width: 120; height: 30; values: [1, null, 3, 4, 2] }
        NotchSegmentedControl { width: 200; title: "Mode"; first: "Cue"; second: "Words" }
        AdaptiveTextField { width: 200; placeholder: "Ask privately…" }
        AdaptiveScroll { width: 200; height: 30; Rectangle { width: 200; height: 80; color: "gray" } }
        AdaptiveLazyVStack {
            width: 200; height: 30
            model: 20
            delegate: Text { required property int index; text: "Row " + index; textFormat: Text.PlainText }
        }
        ArrivalPulse { trigger: 1; Rectangle { width: 20; height: 10 } }
        Item {
            width: 300; height: 60
            AmbientBackdrop { anchors.fill: parent }
            ShellShape { anchors.fill: parent }
            ShellRim { anchors.fill: parent }
            LitSurface { x: 40; width: 100; height: 40; radius: 9; tinted: true; tint: "#86A8E0" }
            PearlSurface { x: 150; width: 60; height: 20 }
            LiveFileDrop { anchors.fill: parent }
        }
    }
)";

// One look in which the whole set of pieces is drawn. The name ends up in the test's own name, so
// it has to be unique among the variants and hold only letters, digits and underscores.
struct PieceVariant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// The fixture is empty because each run builds its window inside the test body; it exists so that
// TEST_P has a type to carry the variant.
class EveryPiece : public ::testing::TestWithParam<PieceVariant> {};

// Coordinates count pixels of the image, not item units. Tests that pass item positions straight
// in therefore rely on one image pixel per unit.
QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

}  // namespace

// The options in braces are, in order, whether the window gets the theme, its scheme, whether it
// is static, and whether motion is reduced. Here only the scheme and the static flag vary.
TEST_P(EveryPiece, RendersWithoutAWarning) {
    OffscreenWindow scene(everyPiece, 440, 640, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The grab is in device pixels, so the expected size scales with the window: at a ratio of 2
    // it is 880 by 1280.
    EXPECT_EQ(image.size(), QSize(440, 640) * scene.window()->devicePixelRatio());
    // Whatever a piece shows as text, it shows as plain text.
    int texts = 0;
    // A std::function rather than a plain auto lambda, because the body has to call itself by
    // name.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) {
            ++texts;
            // 0 is Text.PlainText. A Text that leaves its format unset reports AutoText, which is
            // 2, so forgetting to set the format fails here just as choosing rich text would.
            EXPECT_EQ(item->property("textFormat").toInt(), 0) << qPrintable(item->property("text").toString());
        }
        // Walks the visual tree, not QObject ownership, so it reaches items by where they are
        // drawn, including those parented to a control's inner content.
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(scene.window()->contentItem());
    // Keeps the walk from passing on nothing: with no Text found, the format check above would
    // never have run.
    EXPECT_GT(texts, 10);
    // Runs before the scene goes out of scope, while the items that pending events may concern
    // still exist.
    testsupport::drainEvents();
}

// The four values are every pairing of scheme and static flag. The last argument turns the
// variant's name into the suffix, giving for example
// Looks/EveryPiece.RendersWithoutAWarning/darkStatic.
INSTANTIATE_TEST_SUITE_P(Looks, EveryPiece,
                         ::testing::Values(PieceVariant{"darkLive", Scheme::dark, false},
                                           PieceVariant{"darkStatic", Scheme::dark, true},
                                           PieceVariant{"lightLive", Scheme::light, false},
                                           PieceVariant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A side of 101 puts a pixel exactly in the middle: 0, 50 and 100 are the start, centre and end of
// the diagonal. The radius of 0 keeps both corner pixels filled, so they can be read. Three points
// are needed because the middle stop is a colour of its own, not the mean of the ends.
TEST(Render, PearlGradientRunsAcrossTheDiagonal) {
    OffscreenWindow scene("PearlSurface { width: 101; height: 101; radius: 0 }", 101, 101, {});
    const QImage image = scene.grab();
    EXPECT_TRUE(nearColour(pixel(image, 0, 0), QColor(255, 255, 255), 4)) << qPrintable(pixel(image, 0, 0).name());
    EXPECT_TRUE(nearColour(pixel(image, 50, 50), QColor(237, 242, 248), 4)) << qPrintable(pixel(image, 50, 50).name());
    EXPECT_TRUE(nearColour(pixel(image, 100, 100), QColor(201, 209, 224), 4))
        << qPrintable(pixel(image, 100, 100).name());
}

// The same QML is drawn in three windows, each in its own scope so that one is gone before the
// next is made. Only the options differ, so any change of colour comes from them.
TEST(Render, PaletteColoursFollowTheWindowsTheme) {
    const QByteArray surface = "Rectangle { anchors.fill: parent; color: Environment.palette.surface }";
    {
        OffscreenWindow dark(surface, 20, 20, {true, Scheme::dark, false, false});
        EXPECT_TRUE(nearColour(pixel(dark.grab(), 10, 10), hexColor(0x141416, 1), 1));
    }
    {
        OffscreenWindow light(surface, 20, 20, {true, Scheme::light, false, false});
        EXPECT_TRUE(nearColour(pixel(light.grab(), 10, 10), Palette::light().surface, 1));
    }
    {
        // The light scheme is asked for but the theme is withheld. Expecting the dark surface
        // shows that the scheme has no effect without the theme, which a dark request here could
        // not show.
        OffscreenWindow unthemed(surface, 20, 20, {false, Scheme::light, false, false});
        EXPECT_TRUE(nearColour(pixel(unthemed.grab(), 10, 10), hexColor(0x141416, 1), 1))
            << "without the theme a window draws dark";
    }
}

// The window has no background item, so white is the shape's fill and black is where it painted
// nothing. Each probe stands for one part of the outline, and changing the outline's default sizes
// may move the edges past them.
TEST(Render, TheNotchOutlineFillsItsBodyAndLeavesTheShouldersOpen) {
    OffscreenWindow scene("ShellShape { width: 200; height: 100; fillColor: \"white\" }", 200, 100, {});
    const QImage image = scene.grab();
    EXPECT_TRUE(nearColour(pixel(image, 100, 50), Qt::white));
    EXPECT_TRUE(nearColour(pixel(image, 100, 1), Qt::white)) << "the top edge spans the full width";
    // This probe and the next share column 12 and bracket the shoulder's curve: row 3 is above it,
    // in the fill, and row 12 is below it, outside. The wider tolerance of 40 allows for
    // antialiasing close to the edge.
    EXPECT_TRUE(nearColour(pixel(image, 12, 3), Qt::white, 40)) << "inside the shoulder's flare";
    EXPECT_TRUE(nearColour(pixel(image, 12, 12), Qt::black, 40)) << "below the concave shoulder";
    EXPECT_TRUE(nearColour(pixel(image, 5, 60), Qt::black)) << "beside the body, under the shoulder";
    EXPECT_TRUE(nearColour(pixel(image, 16, 98), Qt::black)) << "the bottom corner is rounded";
}

TEST(Render, AShapeIsCutAtTheEdgeOfTheItemsThatClipIt) {
    // Red squares in a clipping view, one half inside and one wholly
    // outside, once under one clip and once under two (a scroll view in a
    // clipped page): what lies outside the clip is never drawn.
    const QByteArray square =
        "Repeater { model: [40, 70]\n"
        "  SmoothShape { required property int modelData; x: modelData - 40; y: modelData; width: 40; height: 40\n"
        "    ShapePath { fillColor: \"red\"; strokeColor: \"transparent\"\n"
        "      PathSvg { path: \"M 0 0 L 40 0 L 40 40 L 0 40 Z\" } } } }\n";
    const struct {
        const char* name;
        QByteArray scene;
    } cases[] = {
        {"one clip", "Item { width: 100; height: 60; clip: true\n" + square + "}"},
        {"two clips", "Item { width: 100; height: 60; clip: true\n"
                      "  Flickable { width: 100; height: 60; clip: true; contentHeight: 200\n" +
                          square + "} }"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The window is 120 tall while the clip ends at 60, so anything that escapes the clip
        // still lands in the picture, as red on white.
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"white\" }\n" + each.scene, 100, 120, {}, {},
                              "import QtQuick.Shapes\n");
        const QImage image = scene.grab();
        // The first square covers x 0 to 40 and y 40 to 80, so row 50 is its visible part and row
        // 61 the first full row past the one next to the clip's edge. The second covers x 30 to 70
        // and y 70 to 110, so (50, 90) is its centre and would be red if it were drawn.
        EXPECT_TRUE(nearColour(pixel(image, 20, 50), Qt::red)) << "inside the clip";
        EXPECT_TRUE(nearColour(pixel(image, 20, 61), Qt::white)) << "just below the clip";
        EXPECT_TRUE(nearColour(pixel(image, 50, 90), Qt::white)) << "the square wholly below the clip";
    }
}

// Both items get the same write, but only the shape was given an animation. The rim must read 0 at
// once, while the shape must travel there over several turns of the event loop.
TEST(Render, TheShapeMorphsItsValuesWhileTheRimJumps) {
    OffscreenWindow scene(R"(
        ShellShape { objectName: "shape"; width: 200; height: 100; animation: ShellMotion.open }
        ShellRim { objectName: "rim"; width: 200; height: 100 }
    )",
                          200, 100, {});
    QObject* shape = scene.find("shape");
    QObject* rim = scene.find("rim");
    ASSERT_TRUE(shape && rim);
    shape->setProperty("shoulder", 0);
    rim->setProperty("shoulder", 0);
    EXPECT_EQ(rim->property("shoulder").toDouble(), 0);
    // Read before the event loop runs again, so an animated property still holds a value on the
    // way from its old one.
    EXPECT_GT(shape->property("shoulder").toDouble(), 0) << "the shape starts from its old value";
    bool sawBetween = false;
    EXPECT_TRUE(testsupport::runUntil([&] {
        const double now = shape->property("shoulder").toDouble();
        // The bounds are strict so that neither the end value nor a value at or beyond 14 counts.
        // Without this flag a shape that simply jumped to 0 later on would pass, since the wait
        // ends on 0 either way.
        sawBetween = sawBetween || (now > 0 && now < 14);
        return now == 0;
    }));
    EXPECT_TRUE(sawBetween);
}

TEST(Render, ADotStopsPulsingWhenItIsNoLongerActiveAndRestartsFromItsSize) {
    OffscreenWindow scene("LiveDot { objectName: \"dot\"; size: 8 }", 20, 20, {});
    QObject* dot = scene.find("dot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->property("animates").toBool());
    // Waits until the pulse has really left 0; otherwise the check for 0 after switching the dot
    // off would hold even if nothing had been reset.
    ASSERT_TRUE(testsupport::runUntil([&] { return dot->property("pulse").toDouble() > 0; }));
    dot->setProperty("active", false);
    EXPECT_FALSE(dot->property("animates").toBool());
    EXPECT_EQ(dot->property("pulse").toDouble(), 0);
    // 0.35 is the phase of a dot at rest, the same value the reduced motion test expects.
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.35);
    dot->setProperty("active", true);
    EXPECT_TRUE(dot->property("animates").toBool());
    // No events are processed between the write and this read, so the phase seen is the starting
    // one. A dot that resumed from its resting 0.35 would fail.
    EXPECT_LT(dot->property("phase").toDouble(), 0.1) << "the ring starts again at the dot's size";
}

// The last option turns reduced motion on. The dot then runs no animation of its own, but its
// phase still answers to the environment's clock, and does so immediately: no wait is needed
// between setting 0.9 and reading 0.5.
TEST(Render, ReducedMotionDotsStandStillAndAClockSetsTheirPhase) {
    OffscreenWindow scene("LiveDot { objectName: \"dot\"; size: 8 }", 20, 20, {true, Scheme::dark, false, true});
    QObject* dot = scene.find("dot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->property("animates").toBool());
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.35);
    scene.environment()->setMotionClock(0.9);
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.5);
}

// Runs the same steps with and without reduced motion. Each pass makes a fresh window, so the
// trigger starts from its default and writing 1 counts as a change.
TEST(Render, AnArrivalPulsesOnANewTriggerValueOnly) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        OffscreenWindow scene(R"(ArrivalPulse { objectName: "arrival"; Rectangle { width: 20; height: 10 } })", 40, 20,
                              {true, Scheme::dark, false, reduced});
        QObject* arrival = scene.find("arrival");
        ASSERT_TRUE(arrival);
        QObject* pulse = arrival->findChild<QObject*>("pulse");
        ASSERT_TRUE(pulse);
        arrival->setProperty("trigger", 1);
        // Under reduced motion the new value must start nothing at all, not a shorter pulse.
        EXPECT_EQ(pulse->property("running").toBool(), !reduced);
        if (!reduced) {
            const Motion spring = MotionContexts::arrivalPulse(false);
            int phases = 0;
            // The search covers all descendants, so it finds number animations nested inside
            // sequential or parallel groups; the groups themselves are filtered out by the type
            // check.
            for (QObject* step : pulse->findChildren<QObject*>()) {
                if (step->inherits("QQuickNumberAnimation")) {
                    ++phases;
                    EXPECT_EQ(step->property("duration").toInt(), spring.durationMs)
                        << "out and back, each at the spring's own pace";
                }
            }
            // Fixes how many animations were compared, as the loop would pass silently if it found
            // none.
            EXPECT_EQ(phases, 4);
        }
        // The first pulse has to finish before the repeat is tested, or its own running state
        // would be mistaken for a restart. With reduced motion it is already idle and the wait
        // ends straight away.
        ASSERT_TRUE(testsupport::runUntil([&] { return !pulse->property("running").toBool(); }));
        arrival->setProperty("trigger", 1);
        EXPECT_FALSE(pulse->property("running").toBool()) << "the same value again starts nothing";
    }
}

TEST(Render, AMotionAnimationTakesItsContextsSpringOrTheReducedEase) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        // The animation follows its item's window, as its callers pass it.
        OffscreenWindow scene(R"(Rectangle {
            id: box
            width: 20; height: 10
            MotionAnimation {
                objectName: "move"; context: MotionContexts.Alert; reduceMotion: box.Environment.reduceMotion
            }
        })",
                              40, 20, {true, Scheme::dark, false, reduced});
        QObject* move = scene.find("move");
        ASSERT_TRUE(move);
        const Motion expected = MotionContexts::animation(MotionContexts::Context::Alert, reduced);
        EXPECT_EQ(move->property("duration").toInt(), expected.durationMs);
        // The check above compares the item with MotionContexts, which both could get wrong
        // together. This one goes round it: 180 ms when reduced, and otherwise the duration that
        // motioncontext gives for the alert.
        EXPECT_EQ(move->property("duration").toInt(),
                  reduced ? 180 : motioncontext::animation(MotionContext::alert).durationMs);
    }
}

TEST(Render, AButtonShadowIsBlurredBelowItAndFadesWithDistance) {
    // A primary button on white: its shadow is black at 0.35, radius 8 and
    // 3 points down, so below the button the grey lightens step by step to
    // white, and it reaches further below than above.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        StyledButton { buttonStyle: ButtonKinds.Primary; text: "Go"; x: 10; y: 20; width: 100; height: 44 }
    )",
                          120, 100, {true, Scheme::dark, false, false});
    const QImage image = scene.grab();
    // The button covers rows 20 to 63, so row 64 is the first one below it.
    const int bottom = 20 + 44;
    // Lower than any shade, so the first step always passes the comparison and only sets the mark
    // for the next.
    int previous = -1;
    for (const int below : {1, 3, 5, 7, 9}) {
        SCOPED_TRACE(below);
        // With 1 for the nearest row, the steps read rows 64, 66, 68, 70 and 72, all down the
        // middle of the button and away from its corners.
        const QColor shade = image.pixelColor(60, bottom - 1 + below);
        EXPECT_EQ(shade.red(), shade.green());
        EXPECT_EQ(shade.green(), shade.blue()) << "the shadow's colour is black";
        EXPECT_LT(shade.red(), 250) << "still in the shadow";
        EXPECT_GT(shade.red(), previous) << "lighter further away";
        previous = shade.red();
    }
    // Black at 0.35 over white gives 255 * 0.65 = 165.75, the darkest the shadow could be without
    // any blur.
    EXPECT_GT(image.pixelColor(60, bottom).red(), 255 * (1 - 0.35)) << "never darker than the shadow's opacity";
    // Row 80 lies past the shadow's reach: 3 points of offset and a margin of 12 for a blur of 8
    // end 15 rows below the button.
    EXPECT_GT(image.pixelColor(60, bottom + 16).red(), 253) << "gone beyond the blur";
    // Rows 16 and 67 are both the fourth row out from the button, one above and one below, so with
    // no offset they would be equally grey.
    EXPECT_GT(image.pixelColor(60, 20 - 4).red(), image.pixelColor(60, bottom - 1 + 4).red()) << "offset downwards";
}

// 300 wide letters cannot fit in 140 points in any style. Each style is built twice, with and
// without a symbol, as the symbol takes room from the label.
TEST(Render, ALongLabelIsCutInsideItsButtonInEveryStyle) {
    const QString label = QString(300, u'W');
    QByteArray buttons = "Column {\n";
    for (const char* style : {"Primary", "Secondary", "Ghost", "Quiet", "Pearl", "Chip", "GlassIcon", "PressableRow"}) {
        buttons += QByteArray("StyledButton { objectName: \"") + style + "\"; buttonStyle: ButtonKinds." + style +
                   "; width: 140; symbol: \"xmark\"; text: \"" + label.toUtf8() + "\" }\n";
        buttons += QByteArray("StyledButton { objectName: \"") + style + "Bare\"; buttonStyle: ButtonKinds." + style +
                   "; width: 140; text: \"" + label.toUtf8() + "\" }\n";
    }
    buttons += "}\n";
    OffscreenWindow scene(buttons, 200, 900, {true, Scheme::dark, true, false});
    int checked = 0;
    for (QQuickItem* button : scene.window()->contentItem()->findChildren<QQuickItem*>()) {
        if (!button->inherits("QQuickAbstractButton")) {
            continue;
        }
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->isVisible()) {
                // Measured in the button's own coordinates, wherever the label sits in its inner
                // items. Half a point of slack absorbs rounding in the layout.
                const QRectF inButton = item->mapRectToItem(button, item->boundingRect());
                EXPECT_GE(inButton.left(), -0.5) << qPrintable(button->objectName());
                EXPECT_LE(inButton.right(), button->width() + 0.5) << qPrintable(button->objectName());
                // Staying inside is not enough: the Text itself must have shortened its content,
                // so a label merely hidden by a clip fails.
                EXPECT_TRUE(item->property("truncated").toBool()) << qPrintable(button->objectName());
                ++checked;
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(button);
    }
    // Eight styles, each with and without a symbol, and one visible label in each. A style that
    // hides its label or draws a second one changes the count.
    EXPECT_EQ(checked, 16);
}

TEST(Render, AWideShadowDrawnFromItsSmallPictureMatchesOneBlurredWhole) {
    // A full-width button's shadow is blurred once for a short shape and
    // stretched; drawn on white it must match the shadow blurred whole.
    const QColor shadow = QColor::fromRgbF(0, 0, 0, 0.35f);
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        SoftShadow { x: 20; y: 20; width: 330; height: 44; radius: 12; blur: 8; color: Qt.rgba(0, 0, 0, 0.35) }
    )",
                          370, 90, {true, Scheme::dark, true, false});
    const QImage image = scene.grab();
    // The reference is rendered at its full 330 by 44 in one go, at one pixel per point, to match
    // the grabbed picture pixel for pixel.
    const QImage whole = ShadowImage::render(QSizeF(330, 44), 12, shadow, 8, 1);
    // The reference picture includes the blur's margin on each side. A margin of 12 puts its first
    // pixel at 20 - 12 = 8 in the window, for both x and y.
    const int margin = int(ShadowImage::margin(8));
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            // The reference holds only the shadow's alpha, so it is laid over white by hand: an
            // alpha of 0.35 gives 255 * 0.65 = 165.75, rounded to 166. Black over white is grey,
            // so comparing red alone is enough.
            const int expected = qRound(255 * (1 - whole.pixelColor(x, y).alphaF()));
            worst = std::max(worst, std::abs(image.pixelColor(20 - margin + x, 20 - margin + y).red() - expected));
        }
    }
    // Only the largest difference is checked, which gives one result in place of one for each
    // pixel, and 3 levels out of 255 are allowed for stretching and rounding.
    EXPECT_LE(worst, 3);
}

TEST(ShadowPatchPlan, OnlyShapesTooSmallForTheBandAreBlurredAtTheirSize) {
    // Corner 12 and blur 8 (a margin of 12): the band needs 2 * (12 + 12) + 4.
    const ShadowPatch wide = ShadowPatch::plan(QSizeF(640, 44), 12, 8, 2);
    // The band comes to 2 * 24 + 4 = 52. The width of 640 is more than that and is cut to 52; the
    // height of 44 is less and stays, since there is nothing to gain from stretching it.
    EXPECT_EQ(wide.blurred, QSizeF(52, 44));
    // The last stop is the full extent, margins included: 664 where it is drawn, but 76 in the
    // blurred picture. The stretch between the inner stops makes up the difference.
    EXPECT_EQ(wide.across.target.back(), 640 + 24);
    EXPECT_EQ(wide.across.source.back(), 52 + 24);
    EXPECT_EQ(wide.down.target, wide.down.source) << "the short side is drawn as blurred";
    // Between the middle stops lies the slice that is stretched. It is kept to a single device
    // pixel, so its size in points depends on the ratio.
    EXPECT_DOUBLE_EQ(wide.across.source[2] - wide.across.source[1], 0.5) << "one device pixel at 2x";

    // Both the width and the pixel ratio differ from the plan above, yet the blurred size is the
    // same, so neither affects it once the shape is wider than the band.
    EXPECT_EQ(ShadowPatch::plan(QSizeF(600, 44), 12, 8, 1).blurred, wide.blurred)
        << "a resize of a wide shape keeps its picture";
    // A corner of 40 is cut to half the shorter side: 20 / 2 = 10.
    EXPECT_EQ(ShadowPatch::plan(QSizeF(30, 20), 40, 8, 1).corner, 10) << "the corner stays within the shape";
}

namespace {

using colourcontrast::contrast;
using colourcontrast::luminance;

// Every control and mark that shows a label or a glyph, in the colours it
// can take, on the window's background; each root's name leads its row.
const QByteArray readables = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    Column {
        x: 10; y: 10; spacing: 8
        StyledButton { objectName: "primary"; buttonStyle: ButtonKinds.Primary; text: "Continue"; symbol: "checkmark"; width: 220 }
        StyledButton { objectName: "secondary"; buttonStyle: ButtonKinds.Secondary; text: "Later"; symbol: "clock.arrow.circlepath"; width: 220 }
        StyledButton { objectName: "ghost"; buttonStyle: ButtonKinds.Ghost; text: "Skip"; symbol: "xmark"; width: 220 }
        StyledButton { objectName: "pressableRow"; buttonStyle: ButtonKinds.PressableRow; text: "A row that acts"; symbol: "gearshape" }
        Row {
            spacing: 8
            StyledButton { objectName: "quiet"; buttonStyle: ButtonKinds.Quiet; text: "Hide"; symbol: "eye.slash" }
            StyledButton { objectName: "pearl"; buttonStyle: ButtonKinds.Pearl; text: "Start"; symbol: "play.fill" }
            StyledButton { objectName: "chip"; buttonStyle: ButtonKinds.Chip; text: "Copy"; symbol: "doc.on.doc" }
            StyledButton { objectName: "glassIcon"; buttonStyle: ButtonKinds.GlassIcon; symbol: "xmark" }
            StyledButton { objectName: "glassLetter"; buttonStyle: ButtonKinds.GlassIcon; text: "A" }
        }
        NotchSegmentedControl { objectName: "segments"; width: 220; first: "Cue"; second: "Words" }
        NotchSegmentedControl { objectName: "segmentsOther"; width: 220; first: "Cue"; second: "Words"; selection: true }
        Row {
            spacing: 8
            CheckRing { objectName: "ring"; passed: 3; total: 5; size: 40 }
            CheckRing { objectName: "ringDone"; passed: 5; total: 5; size: 40 }
            ResultThumb { objectName: "ringOnTile"; kind: "qa"; size: 56; content: thumbRing }
            StatusPill { objectName: "pill"; text: "Live"; symbol: "circle.fill" }
            StatusPill { objectName: "pillSuccess"; text: "Ready"; symbol: "checkmark"; color: Environment.palette.success }
        }
        Row {
            spacing: 8
            StatusPill { objectName: "pillWarning"; text: "Needs you"; symbol: "hand.raised.fill"; color: Environment.palette.warning }
            StatusPill { objectName: "pillError"; text: "Failed"; symbol: "xmark.circle"; color: Environment.palette.error }
            Symbol { objectName: "symbol"; name: "stop.fill"; size: 14 }
            ProvenanceBadge { objectName: "provenance" }
        }
        LiveCounts { objectName: "counts"; working: 2; ready: 1; needsYou: 3 }
        CounterStrip { objectName: "strip"; width: 220; items: [["3", "Working"], ["12", "Ready"]] }
        SectionHeader { objectName: "section"; width: 220; title: "Recent"; trailing: "3 calls" }
        MetricTile { objectName: "metric"; width: 220; value: "42"; label: "questions answered" }
        ListRow { objectName: "listRow"; width: 220; title: "Weekly sync"; subtitle: "Two agents working"; trailing: "2m" }
        AdaptiveTextField { objectName: "placeholder"; width: 220; placeholder: "Ask privately…" }
        Row {
            spacing: 8
            GlyphTile { objectName: "glyphTile"; glyph: "T" }
            MemberAvatar { objectName: "avatar"; name: "Ada Lovelace" }
            AgentLogo { objectName: "agent" }
        }
    }
)";

// A label as drawn: the surface is the middle shade (by luminance) of the
// band of pixels just outside the label's box, where little else is drawn;
// the ink is the pixel inside the box that stands out most from it.
struct Drawn {
    QColor ink;
    QColor surface;
};

// The box is in image pixels and may reach past the picture, as both scans are cut to its bounds.
// Some of the two-pixel ring around it must still fall inside, because the middle shade is taken
// from that ring.
Drawn measured(const QImage& image, const QRect& box) {
    const QRect bounds = image.rect();
    std::vector<QColor> band;
    const QRect outside = box.adjusted(-2, -2, 2, 2) & bounds;
    for (int y = outside.top(); y <= outside.bottom(); ++y) {
        for (int x = outside.left(); x <= outside.right(); ++x) {
            if (!box.contains(x, y)) {
                band.push_back(image.pixelColor(x, y));
            }
        }
    }
    // Only the middle element is needed, so the band is partly ordered rather than sorted. Taking
    // the middle rather than a mean keeps a few stray pixels from a neighbour from tinting the
    // result.
    std::nth_element(band.begin(), band.begin() + band.size() / 2, band.end(),
                     [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
    // The ink starts out equal to the surface, a contrast of 1:1. A label that drew nothing
    // visible keeps that value and fails whatever ratio is asked of it.
    Drawn drawn{band[band.size() / 2], band[band.size() / 2]};
    const QRect inside = box & bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Antialiased edges are blends of ink and surface, so they stand out less than a solid
            // stroke, and the strongest pixel is the closest to the real ink.
            if (contrast(colour, drawn.surface) > contrast(drawn.ink, drawn.surface)) {
                drawn.ink = colour;
            }
        }
    }
    return drawn;
}

// WCAG's large text: 18 points (24 pixels), or 14 points (18.67 pixels) bold.
bool isLargeText(const QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    // QFont gives whole pixels, so bold text counts as large from 19 up. A font sized in points
    // reports -1 here and is treated as small, which holds it to the stricter ratio.
    return font.pixelSize() >= 24 || (font.pixelSize() >= 18.67 && font.weight() >= QFont::Bold);
}

}  // namespace

TEST(Render, LabelsStayReadableOnTheirSurfacesInBothSchemes) {
    // Every label and glyph against the surface it is drawn on, both read
    // from the rendered pixels: 4.5:1 for text, 3:1 for large text and
    // glyphs.
    const char* const rows[] = {"primary",  "secondary",   "ghost",       "pressableRow", "quiet",         "pearl",
                                "chip",     "glassIcon",   "glassLetter", "segments",     "segmentsOther", "ring",
                                "ringDone", "ringOnTile",  "pill",        "pillSuccess",  "pillWarning",   "pillError",
                                "symbol",   "provenance",  "counts",      "strip",        "section",       "metric",
                                "listRow",  "placeholder", "glyphTile",   "avatar",       "agent"};
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        SCOPED_TRACE(scheme == Scheme::dark ? "dark" : "light");
        // Drawn static, and grabbed once for each scheme, so all rows are measured from the same
        // picture.
        OffscreenWindow scene(readables, 380, 800, {true, scheme, true, false}, provideThumbContents);
        const QImage image = scene.grab();
        // Saved before anything is measured, so the picture is there to look at when a row fails.
        // Scheme and renderer are both in the name, as in readable-dark-opengl, so runs do not
        // overwrite each other.
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-foundation"),
            QStringLiteral("readable-%1-%2")
                .arg(scheme == Scheme::dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("opengl") : QStringLiteral("software")))));
        const qreal ratio = scene.window()->devicePixelRatio();
        for (const char* name : rows) {
            SCOPED_TRACE(name);
            auto* control = qobject_cast<QQuickItem*>(scene.find(name));
            ASSERT_NE(control, nullptr);
            int labels = 0;
            std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
                // Returning here skips the children too, so nothing under a hidden item is
                // measured against pixels that show something else.
                if (!item->isVisible()) {
                    return;
                }
                // An empty Text has no ink to measure and would fail at 1:1, so it is not counted
                // as a label.
                const bool isText = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
                const bool isGlyph = item->inherits("SymbolImage");
                if (isText || isGlyph) {
                    ++labels;
                    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                    // Item units become image pixels, rounded outwards so that partly covered
                    // pixels are included. QRect's second corner is inclusive, hence the - 1:
                    // edges at 10.3 and 20.6 with a ratio of 2 become 20 and 41.
                    const QRect box(QPoint(qFloor(shown.left() * ratio), qFloor(shown.top() * ratio)),
                                    QPoint(qCeil(shown.right() * ratio) - 1, qCeil(shown.bottom() * ratio) - 1));
                    const Drawn drawn = measured(image, box);
                    // Glyphs get 3:1 whatever their size; only text is asked whether it is large.
                    const double needed = isText && !isLargeText(item) ? 4.5 : 3.0;
                    EXPECT_GE(contrast(drawn.ink, drawn.surface), needed)
                        << qPrintable(isText ? item->property("text").toString() : item->property("name").toString())
                        << " drawn " << qPrintable(drawn.ink.name()) << " on " << qPrintable(drawn.surface.name());
                }
                for (QQuickItem* child : item->childItems()) {
                    visit(child);
                }
            };
            visit(control);
            // A control in which no label or glyph was found would otherwise pass without having
            // been measured.
            EXPECT_GT(labels, 0);
        }
    }
}
