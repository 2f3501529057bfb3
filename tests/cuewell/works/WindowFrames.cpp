/*
 * Chooses the renderer once for the run, finds items on the screen and waits for drawn frames.
 */
#include "WindowFrames.h"

#include "support/EventLoop.h"
#include "support/QuickRendererChoice.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <utility>

namespace windowframes {

void drawWithOpenGL() {
    static bool chosen = false;
    if (!std::exchange(chosen, true)) {
        testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST);
    }
}

QRect onScreen(const QQuickItem* item) {
    const QPointF topLeft = item->window()->mapToGlobal(item->mapToScene(QPointF(0, 0)));
    return QRectF(topLeft, item->size()).toAlignedRect();
}

void drawnTwice(QQuickWindow& window) {
    int swapped = 0;
    QObject context;
    // Queued to this thread, so the counter is safe from a render thread's signal.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &context, [&] { ++swapped; }, Qt::QueuedConnection);
    window.update();
    ASSERT_TRUE(testsupport::runUntil([&] {
        // A window with nothing to change draws no second frame unless asked.
        if (swapped == 1) {
            window.update();
        }
        return swapped >= 2;
    }));
}

}  // namespace windowframes
