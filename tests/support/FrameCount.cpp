/*
 * Counts frames from construction on, so earlier ones are left out, and asks for another update at
 * each look until enough came.
 */
#include "support/FrameCount.h"

#include "support/EventLoop.h"

#include <QQuickWindow>

namespace testsupport {

FrameCount::FrameCount(QQuickWindow& window) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++frames_; });
}

bool drawFrames(QQuickWindow& window, int count) {
    const FrameCount drawn(window);
    return runUntil([&] {
        window.update();
        return drawn.frames() >= count;
    });
}

}  // namespace testsupport
