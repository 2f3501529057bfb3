#pragma once

#include <QPointer>
#include <QPolygonF>
#include <QQuickItem>
#include <QWindow>

namespace platform {

// The shape on the screen of a transparent window that draws a smaller
// outline inside itself. With a compositing manager the window's
// transparent pixels show the windows beneath and the window stays whole;
// without one they would be drawn opaque, so the window's X bounding shape
// is cut to the outline. The outline is given in an item's coordinates and
// placed in the window wherever that item now stands.
class DrawnShape {
public:
    explicit DrawnShape(QWindow& window) : window_(window) {}

    // The outline to follow, or none (an empty polygon with no item) to
    // leave the window whole.
    void follow(QQuickItem* item, const QPolygonF& outline);
    // Places the shape again, after the item or the window moved.
    void refresh();

private:
    QWindow& window_;
    QPointer<QQuickItem> item_;
    QPolygonF outline_;
    bool cut_ = false;
};

}  // namespace platform
