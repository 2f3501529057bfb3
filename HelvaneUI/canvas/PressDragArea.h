#pragma once

#include "Platform/clock/Clock.h"

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Press, hold, then drag, over whatever the area holds: the area watches
// the presses that reach the items inside it before they do, so a text
// that selects under the pointer or a button still takes a quick press
// and a quick drag. A press held still (10 points at most) for 0.3 s
// arms the drag; the first move of 2 points after that takes the pointer
// from whatever held it and starts the drag. The timing runs on the
// shared clock.
class PressDragArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Off, presses and drags are left to the items inside alone.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    static constexpr std::chrono::milliseconds longPress{300};
    static constexpr double holdSlop = 10;
    static constexpr double dragThreshold = 2;

    explicit PressDragArea(QQuickItem* parent = nullptr);

    bool active() const { return active_; }
    void setActive(bool active);
    bool armed() const { return armed_; }
    bool dragging() const { return dragging_; }

signals:
    void activeChanged();
    void armedChanged();
    void draggingChanged();
    // The pointer is this far below where it was pressed, in scene points.
    void dragMoved(double y);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void pressed(QPointF scenePosition);
    // A move of the pressed pointer; true once it drags.
    bool moved(QPointF scenePosition);
    void finish();
    void setArmed(bool armed);
    void setDragging(bool dragging);

    bool active_ = true;
    bool down_ = false;
    bool armed_ = false;
    bool dragging_ = false;
    QPointF pressedAt_;
    platform::ScheduledWork hold_;
};
