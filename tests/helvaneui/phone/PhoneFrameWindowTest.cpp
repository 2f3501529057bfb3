// The phone frame with the sample screen in a real window, the way the app
// shows its windows: the test's own X server with openbox managing it,
// drawn by Qt Quick's OpenGL renderer. The picture of the screen is kept;
// the frame's corners are cut round there, the island stands at the top
// centre, and the content shows inside.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"
#include "SampleScreen.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

TEST(PhoneFrameWindow, RoundCornersAndTheIslandInARealWindow) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    walk::Desktop desktop;
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();

    const OffscreenWindow::Look look = phonescene::staticRender();
    OffscreenWindow scene("PhoneFrame { x: 20; y: 20; time: \"9:41\"; island: PhoneIslands.live(\"claude\", \"2 "
                          "working\")\n" +
                              samplescreen::alone() + "\n}",
                          433, 892, look, {}, samplescreen::imports());
    QQuickWindow* window = scene.window();
    ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    window->setColor(QColor(0x80, 0x80, 0x80));
    window->setTitle(QStringLiteral("Phone frame"));
    QRect place;
    ASSERT_TRUE(testsupport::runUntil([&] {
        place = desktop.windowPlace(QStringLiteral("Phone frame"));
        return place.isValid() && place.width() == 433 && place.height() == 892;
    }));
    // The picture of the screen, once the window shows the frame: its
    // island's black at the top centre.
    QImage screen;
    ASSERT_TRUE(testsupport::runUntil([&] {
        screen = desktop.picture().copy(place);
        return screen.pixelColor(20 + 150, 20 + 29) == QColor(Qt::black) &&
               nearColour(screen.pixelColor(5, 5), QColor(0x80, 0x80, 0x80), 2);
    }));
    EXPECT_TRUE(
        screen.save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"), QStringLiteral("frame-window"))));

    const auto grey = [&](int x, int y) { return nearColour(screen.pixelColor(x, y), QColor(0x80, 0x80, 0x80), 6); };
    EXPECT_TRUE(grey(20 + 3, 20 + 3)) << "the top-left corner is cut round";
    EXPECT_TRUE(grey(20 + 389, 20 + 848)) << "the bottom-right corner too";
    EXPECT_FALSE(grey(20 + 196, 20 + 3)) << "the straight top edge is not";
    EXPECT_TRUE(walk::drawnIn(screen, QRect(20 + 118, 20 + 19, 21, 21))) << "the live island's mark, 10 in";
    EXPECT_TRUE(walk::drawnIn(screen, QRect(20 + 200, 20 + 19, 75, 21))) << "its dot and text, 10 from its end";
    EXPECT_TRUE(walk::drawnIn(screen, QRect(20 + 20, 20 + 54 + 50, 200, 40))) << "the sample's title";
}
