#include "support/SceneStill.h"

#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <memory>

#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace testsupport {

namespace {

// Images and loaders say "Loading" with the same status value.
constexpr int loadingStatus = 2;

bool loadsUnder(const QQuickItem* item) {
    if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader")) &&
        item->property("status").toInt() == loadingStatus) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return loadsUnder(child); });
}

}  // namespace

bool animationsRun() {
    // The clock of every running animation, the declarative ones (Behavior,
    // Transition, the Animation types, the flicking of views) and the C++
    // ones alike; a declarative one asked to start waits for the next turn
    // of the event loop before it counts.
    QUnifiedTimer* clock = QUnifiedTimer::instance(false);
    if (clock && clock->runningAnimationCount() > 0) {
        return true;
    }
    QQmlAnimationTimer* declarative = QQmlAnimationTimer::instance(false);
    return declarative && declarative->hasStartAnimationPending();
}

bool sceneStill(QQuickWindow& window) {
    if (animationsRun()) {
        return false;
    }
    const QQuickWindowPrivate* scene = QQuickWindowPrivate::get(&window);
    if (scene->dirtyItemList || !scene->itemsToPolish.isEmpty()) {
        return false;
    }
    return !loadsUnder(window.contentItem());
}

bool settle(QQuickWindow& window, std::chrono::milliseconds deadline) {
    // Counted on the render thread as it goes: the number of the latest
    // synchronisation, and that of the latest frame swapped. The counts are
    // shared with the connections, so a frame still being announced when
    // the wait ends writes into counts that are still there.
    struct RenderSteps {
        std::atomic<int> synchronised = 0;
        std::atomic<int> swapped = 0;
    };
    const auto steps = std::make_shared<RenderSteps>();
    const QMetaObject::Connection synchronising = QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [steps] { ++steps->synchronised; }, Qt::DirectConnection);
    const QMetaObject::Connection swapping = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [steps] { steps->swapped = steps->synchronised.load(); },
        Qt::DirectConnection);
    // The first synchronisation after the scene was last seen at rest;
    // none while it is stirring.
    int firstAtRest = -1;
    const bool rested = runUntil(
        [&] {
            if (!sceneStill(window)) {
                firstAtRest = -1;
                return false;
            }
            if (firstAtRest < 0) {
                firstAtRest = steps->synchronised + 1;
                window.update();
            }
            return steps->swapped >= firstAtRest;
        },
        deadline);
    QObject::disconnect(synchronising);
    QObject::disconnect(swapping);
    // The frame's announcements queued to the test's own counters go out
    // before the wait ends, so a count taken now holds every frame drawn.
    QCoreApplication::sendPostedEvents();
    return rested;
}

}  // namespace testsupport
