#include "support/FrameCount.h"
#include "support/EventLoop.h"

#include <QQuickWindow>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A frame as the threaded render loop announces it: from its own thread.
void swapOnRenderThread(QQuickWindow& window) {
    std::thread([&window] { emit window.frameSwapped(); }).join();
}

}  // namespace

TEST(FrameCount, CountsTheRenderThreadsFramesOnTheTestsThread) {
    QQuickWindow window;
    const testsupport::FrameCount count(window);
    swapOnRenderThread(window);
    swapOnRenderThread(window);
    EXPECT_EQ(count.frames(), 0) << "counted on the test's thread, once its loop runs";
    testsupport::drainEvents();
    EXPECT_EQ(count.frames(), 2);
}

// A wait for frames ends; a frame the render thread announced just before
// that is delivered later, while the test waits for something else. Under
// the address sanitizer a count that went with the wait would be written
// after its end.
TEST(FrameCount, AFrameAnnouncedBeforeTheCountEndedIsDeliveredToNothing) {
    QQuickWindow window;
    {
        const testsupport::FrameCount count(window);
        swapOnRenderThread(window);
    }
    testsupport::drainEvents();
    const testsupport::FrameCount later(window);
    swapOnRenderThread(window);
    testsupport::drainEvents();
    EXPECT_EQ(later.frames(), 1);
}
