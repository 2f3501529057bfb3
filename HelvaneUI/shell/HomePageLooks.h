#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the home page's states for `HomePage.qml`: the
// resting orb's scale and slot beside the update bar or the pins, the
// spacings, the masters' pulse line, the put-away control over the
// answer's corner, and the spring the one orb moves between its slots on.
// Lengths are points.
class HomePageLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double answerSpacing MEMBER answerSpacing CONSTANT)
    Q_PROPERTY(double updateReportExtra MEMBER updateReportExtra CONSTANT)
    Q_PROPERTY(double rowOrbScale MEMBER rowOrbScale CONSTANT)
    Q_PROPERTY(double rowOrbWidth MEMBER rowOrbWidth CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double pinSpacing MEMBER pinSpacing CONSTANT)
    Q_PROPERTY(double pinPadding MEMBER pinPadding CONSTANT)
    Q_PROPERTY(double idleSpacing MEMBER idleSpacing CONSTANT)
    Q_PROPERTY(double pulseWidth MEMBER pulseWidth CONSTANT)
    Q_PROPERTY(double pulseBottom MEMBER pulseBottom CONSTANT)
    Q_PROPERTY(double pulseEntry MEMBER pulseEntry CONSTANT)
    Q_PROPERTY(double putAwaySize MEMBER putAwaySize CONSTANT)
    Q_PROPERTY(double putAwaySymbolSize MEMBER putAwaySymbolSize CONSTANT)
    Q_PROPERTY(Motion canvasMotion READ canvasMotion CONSTANT)
    Q_PROPERTY(Motion fadeMotion READ fadeMotion CONSTANT)

public:
    using QObject::QObject;

    static constexpr double answerSpacing = 8;
    static constexpr double updateReportExtra = 8;
    static constexpr double rowOrbScale = 0.8;
    static constexpr double rowOrbWidth = 112;
    static constexpr double rowSpacing = 18;
    static constexpr double pinSpacing = 12;
    static constexpr double pinPadding = 4;
    static constexpr double idleSpacing = 8;
    static constexpr double pulseWidth = 560;
    static constexpr double pulseBottom = 2;
    static constexpr double pulseEntry = 12;
    static constexpr double putAwaySize = 22;
    static constexpr double putAwaySymbolSize = 9.5;
    static constexpr double putAwayOffset = -6;
    // Faint white on the dark window, faint black on the light one.
    Q_INVOKABLE static QColor putAwayFill(const Palette& palette);
    // Where the put-away control stands for the answer's top-leading corner
    // at `corner` in the page: standing out over it by the offset where the
    // page has the room, else at the page's edge, as the page cuts off
    // whatever leaves it.
    Q_INVOKABLE static QPointF putAwayPlace(QPointF corner);
    static Motion canvasMotion();
    static Motion fadeMotion();
};
