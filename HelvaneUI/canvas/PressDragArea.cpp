/*
 * Tells a held drag from a quick press with three flags: down, armed and dragging. Presses and
 * moves arrive by two roads, the filter for those aimed at items inside and the area's own
 * handlers for the rest, and both feed the same press, move and finish steps. A timer set at the
 * press arms the drag, and finish puts every flag back, whichever way the gesture ends.
 */
#include "PressDragArea.h"

#include <QMouseEvent>

#include <cmath>

PressDragArea::PressDragArea(QQuickItem* parent) : QQuickItem(parent) {
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PressDragArea::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    emit activeChanged();
    if (!active_) {
        finish();
    }
}

bool PressDragArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !active_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            pressed(mouse->scenePosition());
        }
        // The press is only noted, so the item inside still receives it.
        return false;
    case QEvent::MouseMove:
        if (!down_ || !moved(mouse->scenePosition())) {
            return false;
        }
        // The drag takes the pointer from the item that held it (a text
        // selecting, say), which hears that it lost it.
        mouse->setExclusiveGrabber(mouse->point(0), this);
        // Keeps an enclosing item, such as a list that flicks, from taking the pointer during the
        // drag.
        setKeepMouseGrab(true);
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) {
            finish();
        }
        return false;
    default:
        return false;
    }
}

// A press that nothing inside took comes to the area itself, which keeps
// the pointer for the hold and the drag.
void PressDragArea::mousePressEvent(QMouseEvent* event) {
    if (!active_) {
        event->ignore();
        return;
    }
    // The filter may have noted this press already, on its way to an item that refused it; noting
    // it twice would restart the hold.
    if (!down_) {
        pressed(event->scenePosition());
    }
    event->accept();
}

void PressDragArea::mouseMoveEvent(QMouseEvent* event) {
    if (down_) {
        moved(event->scenePosition());
    }
    event->accept();
}

void PressDragArea::mouseReleaseEvent(QMouseEvent* event) {
    finish();
    event->accept();
}

// Losing the pointer often brings no release, so the gesture is ended here too. After a release
// this changes nothing, as the setters signal only a real change.
void PressDragArea::mouseUngrabEvent() {
    finish();
}

void PressDragArea::pressed(QPointF scenePosition) {
    hold_.cancel();
    down_ = true;
    pressedAt_ = scenePosition;
    setArmed(false);
    hold_ = platform::Clock::shared().after(longPress, this, [this] { setArmed(true); });
}

bool PressDragArea::moved(QPointF scenePosition) {
    const QPointF travel = scenePosition - pressedAt_;
    if (!armed_) {
        // Travel of (6, 8) is exactly 10 and keeps the hold; (8, 8) is about 11.3 and ends it
        // until the next press.
        if (std::hypot(travel.x(), travel.y()) > holdSlop) {
            // Moved too far for a hold: the press is the block's own.
            hold_.cancel();
            down_ = false;
        }
        return false;
    }
    // Travel counts from the press, not from where the drag was armed: a pointer that crept 6
    // points during the hold drags at its next move. Once dragging, coming back within 2 points is
    // still reported.
    if (!dragging_ && std::hypot(travel.x(), travel.y()) < dragThreshold) {
        return false;
    }
    setDragging(true);
    emit dragMoved(travel.y());
    return true;
}

void PressDragArea::finish() {
    hold_.cancel();
    down_ = false;
    setKeepMouseGrab(false);
    setArmed(false);
    setDragging(false);
}

void PressDragArea::setArmed(bool armed) {
    if (armed_ == armed) {
        return;
    }
    armed_ = armed;
    emit armedChanged();
}

void PressDragArea::setDragging(bool dragging) {
    if (dragging_ == dragging) {
        return;
    }
    dragging_ = dragging;
    emit draggingChanged();
}
