#pragma once

#include "HelvaneUI/bubbles/NeckShape.h"

#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// One frame of a droplet swelling out of the notch's side and opening into
// a panel, in the tray's 300 x 360 canvas, from three progress values:
// `appear` (0 inside the notch, 1 all the way out), `open` (0 a circular
// bubble, 1 the panel) and `targeted` (1 while a drag hovers). The values
// are kept as given; `shape` clamps them, the other members use them as
// they are. Everything is worked out afresh on each read, so an animation
// that moves the inputs follows these formulas on every frame.
class LiquidGeometry {
    Q_GADGET
    QML_VALUE_TYPE(liquidGeometry)
    Q_PROPERTY(double appear MEMBER appear)
    Q_PROPERTY(double open MEMBER open)
    Q_PROPERTY(double targeted MEMBER targeted)
    Q_PROPERTY(double panelHeight MEMBER panelHeight)
    Q_PROPERTY(QRectF shape READ shape)
    Q_PROPERTY(QRectF bubble READ bubble)
    Q_PROPERTY(double cornerRadius READ cornerRadius)
    Q_PROPERTY(double h1 READ h1)
    Q_PROPERTY(double pinch READ pinch)
    Q_PROPERTY(double rimOpacity READ rimOpacity)
    Q_PROPERTY(double bodyOpacity READ bodyOpacity)
    Q_PROPERTY(double shadowOpacity READ shadowOpacity)
    Q_PROPERTY(double glowOpacity READ glowOpacity)
    Q_PROPERTY(bool neckShown READ neckShown)
    Q_PROPERTY(QPointF neckRootTop READ neckRootTop)
    Q_PROPERTY(QPointF neckUpperControl READ neckUpperControl)
    Q_PROPERTY(QPointF neckDropTop READ neckDropTop)
    Q_PROPERTY(QPointF neckDropBottom READ neckDropBottom)
    Q_PROPERTY(QPointF neckLowerControl READ neckLowerControl)
    Q_PROPERTY(QPointF neckRootBottom READ neckRootBottom)

public:
    LiquidGeometry() = default;
    // The panel's height is the tray's at the time of the call.
    LiquidGeometry(double appear, double open, double targeted);
    LiquidGeometry(double appear, double open, double targeted, double panelHeight);

    // The circular bubble at an appear value (clamped to 0 ... 1): radius
    // 31 x (0.25 + 0.75 a) about (296 - 71 (1 - (1 - a)^2.2), 70).
    static QRectF bubbleAt(double appear);
    // The opened panel: x 33 to 269, from y 39 down by the height.
    static QRectF panelOf(double panelHeight);

    // The outer rectangle: each edge on its way from the bubble's to the
    // panel's, the left and bottom edges early, the right and top late.
    QRectF shape() const;
    QRectF bubble() const { return bubbleAt(appear); }
    // A circle while closed, 20 when open.
    double cornerRadius() const;
    // The neck's half-height scale where it meets the droplet.
    double h1() const;
    // 1 while the droplet's right edge stays at 282 or more, falling to 0
    // over the next 24.7 points and as the panel opens.
    double pinch() const;
    // No upper limit: a drawing takes values above 1 as 1.
    double rimOpacity() const;
    // A step, not a fade: the body shows once `appear` passes 0.02.
    double bodyOpacity() const;
    // The drop shadow grows as the neck lets go; the glow follows `targeted`.
    double shadowOpacity() const;
    double glowOpacity() const;
    NeckShape neck() const;

    bool neckShown() const { return neck().outline().has_value(); }
    QPointF neckRootTop() const { return neckPoints().rootTop; }
    QPointF neckUpperControl() const { return neckPoints().upperControl; }
    QPointF neckDropTop() const { return neckPoints().dropTop; }
    QPointF neckDropBottom() const { return neckPoints().dropBottom; }
    QPointF neckLowerControl() const { return neckPoints().lowerControl; }
    QPointF neckRootBottom() const { return neckPoints().rootBottom; }

    double appear = 0;
    double open = 0;
    double targeted = 0;
    double panelHeight = 300;

    bool operator==(const LiquidGeometry&) const = default;

private:
    // The outline, all at the root while the neck draws nothing.
    NeckShape::Outline neckPoints() const;
};
