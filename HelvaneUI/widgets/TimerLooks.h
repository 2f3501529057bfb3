#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The sizes, fonts, fixed colours and motion of the timer widget.
class TimerLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double ringSize READ ringSize CONSTANT)
    Q_PROPERTY(double ringRadius READ ringRadius CONSTANT)
    Q_PROPERTY(double lineWidth READ lineWidth CONSTANT)
    Q_PROPERTY(QColor track READ track CONSTANT)
    Q_PROPERTY(QColor arc READ arc CONSTANT)
    Q_PROPERTY(QFont labelFont READ labelFont CONSTANT)
    Q_PROPERTY(double controlsSpacing READ controlsSpacing CONSTANT)
    Q_PROPERTY(double buttonSpacing READ buttonSpacing CONSTANT)
    Q_PROPERTY(double buttonSymbolSize READ buttonSymbolSize CONSTANT)
    Q_PROPERTY(double rowPadding READ rowPadding CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 14; }
    static double ringSize() { return 70; }
    static double lineWidth() { return 5; }
    // The ring's line runs inside the 70-point frame.
    static double ringRadius() { return (ringSize() - lineWidth()) / 2; }
    static QColor track();
    // The arc while time is left; the palette's success colour at zero.
    static QColor arc();
    // Equal-width digits, so the label does not jitter as it counts.
    static QFont labelFont();
    static double controlsSpacing() { return 8; }
    static double buttonSpacing() { return 6; }
    static double buttonSymbolSize() { return 11; }
    static double rowPadding() { return 2; }

    // The arc follows the time left linearly over 0.5 s; at once under
    // reduced motion or in a still picture.
    Q_INVOKABLE static Motion arcMotion(bool still);
};
