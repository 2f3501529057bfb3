#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// One named animation as QML animations take it: an easing, a duration and
// a delay. Springs carry their response and damping as well; `animated` is
// false for "no animation" (the change applies at once).
class Motion {
    Q_GADGET
    QML_VALUE_TYPE(motion)
    Q_PROPERTY(bool animated MEMBER animated)
    Q_PROPERTY(QEasingCurve easing MEMBER easing)
    Q_PROPERTY(int duration MEMBER durationMs)
    Q_PROPERTY(int delay MEMBER delayMs)
    Q_PROPERTY(double response MEMBER response)
    Q_PROPERTY(double damping MEMBER damping)

public:
    bool animated = false;
    QEasingCurve easing;
    int durationMs = 0;
    int delayMs = 0;
    // Zero unless the motion is a spring.
    double response = 0;
    double damping = 0;

    static Motion none();
    // A cubic Bezier timing curve with control points (x1, y1) and (x2, y2).
    static Motion curve(double x1, double y1, double x2, double y2, double seconds, double delaySeconds = 0);
    static Motion spring(double response, double damping);
    // The same spring driving a value that cannot pass its target, ended
    // once it stays less than `drawnStep` of the way short of it
    // (`SpringCurve::stoppingAtTarget`).
    static Motion springStoppingAtTarget(const Motion& spring, double drawnStep);
    static Motion easeOut(double seconds);
    static Motion easeInOut(double seconds);

    bool operator==(const Motion&) const = default;
};
