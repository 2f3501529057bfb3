#pragma once

#include "HelvaneUI/foundation/ButtonKinds.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The look of a button in one state: everything its QML file draws, decided
// here from the style, the press and hover state and the environment.
class ButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(buttonlook)
    Q_PROPERTY(double fontSize MEMBER fontSize)
    Q_PROPERTY(int fontWeight MEMBER fontWeight)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(bool fullWidth MEMBER fullWidth)
    Q_PROPERTY(double minHeight MEMBER minHeight)
    Q_PROPERTY(double minWidth MEMBER minWidth)
    Q_PROPERTY(double fixedSide MEMBER fixedSide)
    Q_PROPERTY(double paddingH MEMBER paddingH)
    Q_PROPERTY(double paddingV MEMBER paddingV)
    // QML reads the background as its enumerator's number (`ButtonKinds.Solid`).
    Q_PROPERTY(int background READ backgroundKind)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom)
    Q_PROPERTY(double litStrength MEMBER litStrength)
    Q_PROPERTY(double strokeOpacity MEMBER strokeOpacity)
    Q_PROPERTY(QColor strokeColor READ strokeColor)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
    Q_PROPERTY(double shadowRadius MEMBER shadowRadius)
    Q_PROPERTY(double shadowY MEMBER shadowY)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(bool scaleFromLeading MEMBER scaleFromLeading)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(Motion pressMotion MEMBER pressMotion)
    Q_PROPERTY(Motion hoverMotion MEMBER hoverMotion)

public:
    double fontSize = 15;
    int fontWeight = 400;
    QColor foreground;
    bool fullWidth = false;
    double minHeight = 0;
    // 0 when the label alone sets the width.
    double minWidth = 0;
    // Width and height of a fixed square frame; 0 when the label sizes it.
    double fixedSide = 0;
    double paddingH = 0;
    double paddingV = 0;
    ButtonKinds::Background background = ButtonKinds::Background::None;
    // A radius of -1 is a capsule.
    double radius = 0;
    QColor fill = Qt::transparent;
    QColor gradientTop;
    QColor gradientBottom;
    double litStrength = 1;
    // The inner stroke of the glass controls (0 for the others).
    double strokeOpacity = 0;
    QColor shadowColor = Qt::transparent;
    double shadowRadius = 0;
    double shadowY = 0;
    double scale = 1;
    bool scaleFromLeading = false;
    double opacity = 1;
    Motion pressMotion;
    Motion hoverMotion;

    int backgroundKind() const { return int(background); }
    // The glass controls' inner stroke: white at the stroke's opacity.
    QColor strokeColor() const { return lookcolour::white(strokeOpacity); }

    bool operator==(const ButtonLook&) const = default;
};
