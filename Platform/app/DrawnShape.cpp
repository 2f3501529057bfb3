/*
 * Maps the outline's points from the item to the window and cuts the window's X shape to them, or
 * lifts an earlier cut.
 */
#include "Platform/app/DrawnShape.h"

#include "Platform/app/X11Desktop.h"

namespace platform {

void DrawnShape::follow(QQuickItem* item, const QPolygonF& outline) {
    item_ = item;
    outline_ = outline;
    refresh();
}

void DrawnShape::refresh() {
    // A deleted item reads as null here, so the next refresh makes the window whole again.
    if (!item_ || X11Desktop::compositing()) {
        if (cut_) {
            X11Desktop::setBoundingShape(window_.winId(), std::nullopt, window_.devicePixelRatio());
            cut_ = false;
        }
        return;
    }
    QPolygonF inWindow;
    inWindow.reserve(outline_.size());
    for (const QPointF& point : outline_) {
        inWindow.append(item_->mapToScene(point));
    }
    X11Desktop::setBoundingShape(window_.winId(), inWindow, window_.devicePixelRatio());
    cut_ = true;
}

}  // namespace platform
