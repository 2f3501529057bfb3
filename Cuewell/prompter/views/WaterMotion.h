#pragma once

#include "Cuewell/prompter/views/WaterDrop.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The water's numbers as its QML reads them: how the drop follows the
// pointer, where its blurred shapes turn solid, and the band it melts into.
class WaterMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double blur MEMBER blur CONSTANT)
    Q_PROPERTY(double rimEdge MEMBER rimEdge CONSTANT)
    Q_PROPERTY(double holeEdge MEMBER holeEdge CONSTANT)
    Q_PROPERTY(double rimOpacity MEMBER rimOpacity CONSTANT)
    Q_PROPERTY(double bandGap MEMBER bandGap CONSTANT)
    Q_PROPERTY(double bandHeight MEMBER bandHeight CONSTANT)
    Q_PROPERTY(double gone MEMBER gone CONSTANT)

public:
    using QObject::QObject;

    static constexpr double blur = WaterDrop::blur;
    static constexpr double rimEdge = WaterDrop::rimEdge;
    static constexpr double holeEdge = WaterDrop::holeEdge;
    static constexpr double rimOpacity = WaterDrop::rimOpacity;
    static constexpr double bandGap = WaterDrop::bandGap;
    static constexpr double bandHeight = WaterDrop::bandHeight;
    // A drop this small or smaller is no longer drawn.
    static constexpr double gone = 0.01;

    Q_INVOKABLE static Motion head(bool still) { return WaterDrop::headMotion(still); }
    Q_INVOKABLE static Motion tail(bool still) { return WaterDrop::tailMotion(still); }
};
