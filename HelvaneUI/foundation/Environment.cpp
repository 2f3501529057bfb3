#include "HelvaneUI/foundation/Environment.h"

#include <QQuickItem>
#include <QQuickWindow>

EnvironmentAttached::EnvironmentAttached(QObject* attachee) : QObject(attachee) {
    if (auto* item = qobject_cast<QQuickItem*>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &EnvironmentAttached::follow);
        follow(item->window());
    } else {
        follow(qobject_cast<QQuickWindow*>(attachee));
    }
}

void EnvironmentAttached::follow(QQuickWindow* window) {
    WindowEnvironment* next = WindowEnvironment::of(window);
    const WindowEnvironment* previous = current_;
    if (next == previous) {
        return;
    }
    if (previous) {
        disconnect(previous, nullptr, this, nullptr);
    }
    current_ = next;
    connect(next, &WindowEnvironment::paletteChanged, this, &EnvironmentAttached::paletteChanged);
    connect(next, &WindowEnvironment::isStaticRenderChanged, this, &EnvironmentAttached::isStaticRenderChanged);
    connect(next, &WindowEnvironment::reduceMotionChanged, this, &EnvironmentAttached::reduceMotionChanged);
    connect(next, &WindowEnvironment::reduceTransparencyChanged, this, &EnvironmentAttached::reduceTransparencyChanged);
    connect(next, &WindowEnvironment::motionClockChanged, this, &EnvironmentAttached::motionClockChanged);
    connect(next, &WindowEnvironment::masterProviderChanged, this, &EnvironmentAttached::masterProviderChanged);
    if (!previous) {
        return;
    }
    // Moving to another window changes only what differs between the two.
    if (!(previous->palette() == next->palette())) {
        emit paletteChanged();
    }
    if (previous->isStaticRender() != next->isStaticRender()) {
        emit isStaticRenderChanged();
    }
    if (previous->reduceMotion() != next->reduceMotion()) {
        emit reduceMotionChanged();
    }
    if (previous->reduceTransparency() != next->reduceTransparency()) {
        emit reduceTransparencyChanged();
    }
    if (previous->motionClock() != next->motionClock()) {
        emit motionClockChanged();
    }
    if (previous->masterProvider() != next->masterProvider()) {
        emit masterProviderChanged();
    }
}
