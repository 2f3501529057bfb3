// The window tests' wait for a scene at rest, in a real window drawn by
// OpenGL on Qt's render thread: it ends once every animation of the scene
// has ended and a frame drawn after that is on the screen; a scene with an
// animation running is never at rest.

#include "ResultWindowScene.h"

#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/SceneStill.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// A green square that waits 300 ms, then eases to its place in 300 ms:
// nothing is drawn anew while it waits, and it moves for longer than the
// test's polling and the render thread's frames take.
const QByteArray easingSquare = R"(
    Rectangle {
        objectName: "square"
        width: 40; height: 40; color: "#00ff00"
        Behavior on x {
            SequentialAnimation {
                PauseAnimation { duration: 300 }
                NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
            }
        }
    }
)";

const QByteArray turningSquare = R"(
    Rectangle {
        objectName: "square"
        width: 40; height: 40; color: "#00ff00"
        NumberAnimation on rotation { from: 0; to: 360; duration: 800; loops: Animation.Infinite }
    }
)";

}  // namespace

class SceneStillWindow : public ResultWindowScene {};

TEST_F(SceneStillWindow, RestsOnceTheSquareHasArrivedAndItsPlaceIsOnTheScreen) {
    open(easingSquare, u"Easing square"_s, QSize(320, 120));
    ASSERT_FALSE(HasFatalFailure());
    view->show();
    ASSERT_TRUE(settle());
    QQuickItem* square = resultgallery::named(scene, u"square"_s);
    ASSERT_TRUE(square);
    square->setProperty("x", 240);
    EXPECT_FALSE(testsupport::sceneStill(*view)) << "the move is still to be drawn";
    ASSERT_TRUE(settle());
    EXPECT_EQ(square->x(), 240) << "rested before the square arrived";
    EXPECT_TRUE(testsupport::sceneStill(*view));
    const QImage screen = picture(u"scene-still-arrived"_s);
    EXPECT_EQ(QColor(screen.pixel(placeOf(square).center())), QColor(0, 255, 0))
        << "the frame with the square in its place is not on the screen";
    EXPECT_NE(QColor(screen.pixel(onScreen(square, QPointF(-220, 20)))), QColor(0, 255, 0))
        << "the square's first place is still drawn";
}

TEST_F(SceneStillWindow, NeverRestsWhileAnAnimationRuns) {
    open(turningSquare, u"Turning square"_s, QSize(120, 120));
    ASSERT_FALSE(HasFatalFailure());
    view->show();
    // Looked at after every slice of the event loop over thirty frames.
    const testsupport::FrameCount drawn(*view);
    bool everStill = false;
    ASSERT_TRUE(testsupport::runUntil([&] {
        everStill = everStill || testsupport::sceneStill(*view);
        return drawn.frames() >= 30;
    }));
    EXPECT_FALSE(everStill);
}
