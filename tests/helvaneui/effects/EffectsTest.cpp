// The effects drawn by Qt Quick's hardware renderer (OpenGL through the
// offscreen platform's GLX): the arrival pulse's shader really raises the
// brightness of what it wraps at the pulse's peak, a static render never
// pulses, and a button's blurred shadow draws here as it does in software.

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/ThemeRoot.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The RHI renderer with OpenGL, chosen before the first window exists.
class HardwareQuick : public ::testing::Environment {
    void SetUp() override { testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST); }
};

[[maybe_unused]] ::testing::Environment* const hardwareQuick = ::testing::AddGlobalTestEnvironment(new HardwareQuick);

struct Scene {
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();

    Scene(const QByteArray& items, bool isStatic, QSize size = {40, 40}) {
        EXPECT_TRUE(Fonts::loadBundledFamily().ok());
        window->resize(size);
        window->setColor(Qt::black);
        WindowEnvironment::of(window.get())->setStaticRender(isStatic);
        helvaneTheme(window.get());
        auto loaded = testsupport::loadQmlText(
            *engine, "import QtQuick\nimport HelvaneUI\nItem {\n anchors.fill: parent\n" + items + "\n}\n");
        EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
        if (auto* root = qobject_cast<QQuickItem*>(loaded.object.release())) {
            root->setParent(window->contentItem());
            root->setParentItem(window->contentItem());
        }
        window->show();
        window->contentItem()->setSize(size);
        testsupport::drainEvents();
    }
    QObject* find(const char* name) const {
        return window->contentItem()->findChild<QObject*>(QString::fromLatin1(name));
    }
};

constexpr const char* pulsedSquare = R"(
    ArrivalPulse { objectName: "arrival"; x: 10; y: 10
        Rectangle { width: 20; height: 20; color: "#808080" } }
)";

}  // namespace

TEST(ArrivalPulse, BrightensItsContentAtThePeakAndNotInAStaticRender) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static render" : "live");
        Scene scene(pulsedSquare, isStatic);
        ASSERT_EQ(scene.window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const int resting = scene.window->grabWindow().pixelColor(20, 20).red();
        EXPECT_NEAR(resting, 128, 2);

        QObject* arrival = scene.find("arrival");
        QObject* holder = scene.find("pulseHolder");
        QObject* pulse = arrival->findChild<QObject*>("pulse");
        ASSERT_TRUE(arrival && holder && pulse);
        arrival->setProperty("trigger", 1);
        if (isStatic) {
            EXPECT_FALSE(pulse->property("running").toBool());
            EXPECT_EQ(scene.window->grabWindow().pixelColor(20, 20).red(), resting);
            continue;
        }
        ASSERT_TRUE(testsupport::runUntil(
            [&] { return holder->property("brightness").toDouble() >= 0.9 * MotionContexts::arrivalBrightness(); }));
        pulse->setProperty("paused", true);
        const double brightness = holder->property("brightness").toDouble();
        const int raised = scene.window->grabWindow().pixelColor(20, 20).red();
        EXPECT_NEAR(raised, resting + brightness * 255, 3) << "brightness " << brightness;
        pulse->setProperty("paused", false);
        ASSERT_TRUE(testsupport::runUntil([&] { return !pulse->property("running").toBool(); }));
        EXPECT_NEAR(scene.window->grabWindow().pixelColor(20, 20).red(), resting, 2) << "settled back";
    }
}

TEST(SoftShadow, DrawsBlurredUnderTheHardwareRendererToo) {
    Scene scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        StyledButton { buttonStyle: ButtonKinds.Primary; text: "Go"; x: 10; y: 20; width: 100; height: 44 }
    )",
                false, {120, 100});
    const QImage image = scene.window->grabWindow();
    const int near = image.pixelColor(60, 64).red();
    const int far = image.pixelColor(60, 70).red();
    EXPECT_LT(near, far) << "lighter further below the button";
    EXPECT_GT(near, 255 * (1 - 0.35));
    EXPECT_LT(far, 250);
    EXPECT_GT(image.pixelColor(60, 80).red(), 253);
}

// Counts the pixels along a curved edge that are neither the shape's colour
// nor the background's: with smooth edges the curve is drawn with partial
// coverage, without them every pixel is one or the other.
int partlyCovered(const QImage& image, QRect area) {
    // Both shapes here stand on a background of the opposite brightness.
    int partly = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int red = image.pixelColor(x, y).red();
            if (red > 30 && red < 200) {
                ++partly;
            }
        }
    }
    return partly;
}

TEST(SmoothEdges, TheNotchCornerAndAPearlCapsuleAreAntialiasedUnderTheHardwareRenderer) {
    Scene scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        ShellShape { x: 10; y: 0; width: 200; height: 60; fillColor: "black" }
        Rectangle { y: 64; width: parent.width; height: 36; color: "black" }
        PearlSurface { x: 10; y: 70; width: 80; height: 24 }
    )",
                false, {220, 100});
    const QImage image = scene.window->grabWindow();
    EXPECT_TRUE(
        image.save(testsupport::artefactPath(QStringLiteral("helvaneui-effects"), QStringLiteral("smooth-edges"))));
    // The notch's lower-left corner (24 points round) on white and the left
    // end of the pearl capsule on black.
    EXPECT_GT(partlyCovered(image, QRect(10 + 14, 60 - 24, 24, 24)), 8);
    EXPECT_GT(partlyCovered(image, QRect(10, 70, 12, 24)), 6);
}
