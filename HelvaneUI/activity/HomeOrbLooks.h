#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The home orb's fixed measures and colours for its QML file: the frame,
// the glow behind the face, the face and the working dot.
class HomeOrbLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double frameWidth READ frameWidth CONSTANT)
    Q_PROPERTY(double frameHeight READ frameHeight CONSTANT)
    Q_PROPERTY(double glowDiameter READ glowDiameter CONSTANT)
    Q_PROPERTY(double glowFrom READ glowFrom CONSTANT)
    Q_PROPERTY(double glowTo READ glowTo CONSTANT)
    Q_PROPERTY(QColor glowColour READ glowColour CONSTANT)
    Q_PROPERTY(double faceDiameter READ faceDiameter CONSTANT)
    Q_PROPERTY(QColor dotColour READ dotColour CONSTANT)
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(QPointF dotShift READ dotShift CONSTANT)
    Q_PROPERTY(Motion listeningMotion READ listeningMotion CONSTANT)

public:
    using QObject::QObject;

    static double frameWidth();
    static double frameHeight();
    // The glow is a circle of diameter 82 whose gradient fades from radius
    // 12 towards clear at radius 45, so its edge cuts the fade.
    static double glowDiameter() { return 82; }
    static double glowFrom() { return 12; }
    static double glowTo() { return 45; }
    static QColor glowColour() { return QColor(200, 216, 246); }
    static double faceDiameter() { return 57; }
    static QColor dotColour() { return QColor(193, 243, 216); }
    static double dotSize() { return 5; }
    static QPointF dotShift() { return {26, 24}; }
    static Motion listeningMotion() { return Motion::easeOut(0.2); }
};
