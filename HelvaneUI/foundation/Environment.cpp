/*
 * Keeps an attached object pointed at the environment of its item's window and aware of the
 * palette scopes around it. `follow` swaps the window's connections, `readScopes` walks the
 * parents to work out `dark_`, and `place` runs both whenever the window, the parent or a scope
 * changes. The getters read straight through `current_`, so both branches of the constructor call
 * `follow` before anything can be read.
 */
#include "HelvaneUI/foundation/Environment.h"

#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/foundation/PaletteScope.h"

#include <QQuickItem>
#include <QQuickWindow>

EnvironmentAttached::EnvironmentAttached(QObject* attachee) : QObject(attachee) {
    if (auto* item = qobject_cast<QQuickItem*>(attachee)) {
        item_ = item;
        connect(item, &QQuickItem::windowChanged, this, &EnvironmentAttached::place);
        connect(item, &QQuickItem::parentChanged, this, &EnvironmentAttached::place);
        follow(item->window());
        readScopes();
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
        // Drops every connection from the old environment to this object; otherwise a window left
        // behind would go on sending its changes here.
        disconnect(previous, nullptr, this, nullptr);
    }
    current_ = next;
    connect(next, &WindowEnvironment::paletteChanged, this, [this] {
        // Inside a dark scope `palette()` ignores the window's palette, so a change there alters
        // nothing for the view.
        if (!dark_) {
            emit paletteChanged();
        }
    });
    connect(next, &WindowEnvironment::isStaticRenderChanged, this, &EnvironmentAttached::isStaticRenderChanged);
    connect(next, &WindowEnvironment::reduceMotionChanged, this, &EnvironmentAttached::reduceMotionChanged);
    connect(next, &WindowEnvironment::reduceTransparencyChanged, this, &EnvironmentAttached::reduceTransparencyChanged);
    connect(next, &WindowEnvironment::motionClockChanged, this, &EnvironmentAttached::motionClockChanged);
    connect(next, &WindowEnvironment::masterProviderChanged, this, &EnvironmentAttached::masterProviderChanged);
    // On the first follow there are no earlier values to compare with, so nothing is announced.
    if (!previous) {
        return;
    }
    // Moving to another window changes only what differs between the two
    // (the palette is told of by `place`).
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

void EnvironmentAttached::place() {
    // Must be read before `follow` and `readScopes`, since both change what `palette()` returns.
    const Palette before = palette();
    follow(item_ ? item_->window() : nullptr);
    readScopes();
    if (!(before == palette())) {
        emit paletteChanged();
    }
}

void EnvironmentAttached::readScopes() {
    // Without this, each call of `place` would add another connection per scope.
    letGo(scopes_);
    dark_ = false;
    for (QQuickItem* at = item_; at; at = at->parentItem()) {
        if (auto* scope = qobject_cast<PaletteScope*>(at)) {
            scopes_.append(connect(scope, &PaletteScope::darkChanged, this, &EnvironmentAttached::place));
            // One dark scope is enough, even with a light one nested inside it. The walk still
            // goes on to the root, so that a change in any outer scope is heard too.
            dark_ = dark_ || scope->dark();
        }
    }
}
