// Every style and mark drawn offscreen, dark and light, live and static,
// with pixels read back where a colour is the point.

#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <functional>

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

struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryPiece : public ::testing::TestWithParam<Variant> {};

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

}  // namespace

TEST_P(EveryPiece, RendersWithoutAWarning) {
    OffscreenWindow scene(everyPiece, 440, 640, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(440, 640) * scene.window()->devicePixelRatio());
    // Whatever a piece shows as text, it shows as plain text.
    int texts = 0;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) {
            ++texts;
            EXPECT_EQ(item->property("textFormat").toInt(), 0) << qPrintable(item->property("text").toString());
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(scene.window()->contentItem());
    EXPECT_GT(texts, 10);
    testsupport::drainEvents();
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryPiece,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Render, PearlGradientRunsAcrossTheDiagonal) {
    OffscreenWindow scene("PearlSurface { width: 101; height: 101; radius: 0 }", 101, 101, {});
    const QImage image = scene.grab();
    EXPECT_TRUE(nearColour(pixel(image, 0, 0), QColor(255, 255, 255), 4)) << qPrintable(pixel(image, 0, 0).name());
    EXPECT_TRUE(nearColour(pixel(image, 50, 50), QColor(237, 242, 248), 4)) << qPrintable(pixel(image, 50, 50).name());
    EXPECT_TRUE(nearColour(pixel(image, 100, 100), QColor(201, 209, 224), 4))
        << qPrintable(pixel(image, 100, 100).name());
}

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
        OffscreenWindow unthemed(surface, 20, 20, {false, Scheme::light, false, false});
        EXPECT_TRUE(nearColour(pixel(unthemed.grab(), 10, 10), hexColor(0x141416, 1), 1))
            << "without the theme a window draws dark";
    }
}

TEST(Render, TheNotchOutlineFillsItsBodyAndLeavesTheShouldersOpen) {
    OffscreenWindow scene("ShellShape { width: 200; height: 100; fillColor: \"white\" }", 200, 100, {});
    const QImage image = scene.grab();
    EXPECT_TRUE(nearColour(pixel(image, 100, 50), Qt::white));
    EXPECT_TRUE(nearColour(pixel(image, 100, 1), Qt::white)) << "the top edge spans the full width";
    EXPECT_TRUE(nearColour(pixel(image, 12, 3), Qt::white, 40)) << "inside the shoulder's flare";
    EXPECT_TRUE(nearColour(pixel(image, 12, 12), Qt::black, 40)) << "below the concave shoulder";
    EXPECT_TRUE(nearColour(pixel(image, 5, 60), Qt::black)) << "beside the body, under the shoulder";
    EXPECT_TRUE(nearColour(pixel(image, 16, 98), Qt::black)) << "the bottom corner is rounded";
}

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
    EXPECT_GT(shape->property("shoulder").toDouble(), 0) << "the shape starts from its old value";
    bool sawBetween = false;
    EXPECT_TRUE(testsupport::runUntil([&] {
        const double now = shape->property("shoulder").toDouble();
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
    ASSERT_TRUE(testsupport::runUntil([&] { return dot->property("pulse").toDouble() > 0; }));
    dot->setProperty("active", false);
    EXPECT_FALSE(dot->property("animates").toBool());
    EXPECT_EQ(dot->property("pulse").toDouble(), 0);
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.35);
    dot->setProperty("active", true);
    EXPECT_TRUE(dot->property("animates").toBool());
    EXPECT_LT(dot->property("phase").toDouble(), 0.1) << "the ring starts again at the dot's size";
}

TEST(Render, ReducedMotionDotsStandStillAndAClockSetsTheirPhase) {
    OffscreenWindow scene("LiveDot { objectName: \"dot\"; size: 8 }", 20, 20, {true, Scheme::dark, false, true});
    QObject* dot = scene.find("dot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->property("animates").toBool());
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.35);
    scene.environment()->setMotionClock(0.9);
    EXPECT_DOUBLE_EQ(dot->property("phase").toDouble(), 0.5);
}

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
        EXPECT_EQ(pulse->property("running").toBool(), !reduced);
        ASSERT_TRUE(testsupport::runUntil([&] { return !pulse->property("running").toBool(); }));
        arrival->setProperty("trigger", 1);
        EXPECT_FALSE(pulse->property("running").toBool()) << "the same value again starts nothing";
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
    const int bottom = 20 + 44;
    int previous = -1;
    for (const int below : {1, 3, 5, 7, 9}) {
        SCOPED_TRACE(below);
        const QColor shade = image.pixelColor(60, bottom - 1 + below);
        EXPECT_EQ(shade.red(), shade.green());
        EXPECT_EQ(shade.green(), shade.blue()) << "the shadow's colour is black";
        EXPECT_LT(shade.red(), 250) << "still in the shadow";
        EXPECT_GT(shade.red(), previous) << "lighter further away";
        previous = shade.red();
    }
    EXPECT_GT(image.pixelColor(60, bottom).red(), 255 * (1 - 0.35)) << "never darker than the shadow's opacity";
    EXPECT_GT(image.pixelColor(60, bottom + 16).red(), 253) << "gone beyond the blur";
    EXPECT_GT(image.pixelColor(60, 20 - 4).red(), image.pixelColor(60, bottom - 1 + 4).red()) << "offset downwards";
}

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
                const QRectF inButton = item->mapRectToItem(button, item->boundingRect());
                EXPECT_GE(inButton.left(), -0.5) << qPrintable(button->objectName());
                EXPECT_LE(inButton.right(), button->width() + 0.5) << qPrintable(button->objectName());
                EXPECT_TRUE(item->property("truncated").toBool()) << qPrintable(button->objectName());
                ++checked;
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(button);
    }
    EXPECT_EQ(checked, 16);
}
