#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the reveal text, the speech bubble block, the chip row,
// the press style and the person chips for their QML files.
class RichBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double bubbleRadius READ bubbleRadius CONSTANT)
    Q_PROPERTY(double bubbleSpacing READ bubbleSpacing CONSTANT)
    Q_PROPERTY(double bubblePaddingH READ bubblePaddingH CONSTANT)
    Q_PROPERTY(double bubblePaddingV READ bubblePaddingV CONSTANT)
    Q_PROPERTY(double bubbleIconSize READ bubbleIconSize CONSTANT)
    Q_PROPERTY(double bubbleIconTop READ bubbleIconTop CONSTANT)
    Q_PROPERTY(double bubbleTextSize READ bubbleTextSize CONSTANT)
    Q_PROPERTY(double bubbleOutlineWidth READ bubbleOutlineWidth CONSTANT)
    Q_PROPERTY(double bubbleHiddenScale READ bubbleHiddenScale CONSTANT)
    Q_PROPERTY(double bubbleTailReach READ bubbleTailReach CONSTANT)
    Q_PROPERTY(QColor bubbleFill READ bubbleFill CONSTANT)
    Q_PROPERTY(Motion bubblePop READ bubblePop CONSTANT)
    Q_PROPERTY(double revealLineSpacing READ revealLineSpacing CONSTANT)
    Q_PROPERTY(int chipFirstDelay READ chipFirstDelay CONSTANT)
    Q_PROPERTY(int chipNextDelay READ chipNextDelay CONSTANT)
    Q_PROPERTY(Motion chipSpring READ chipSpring CONSTANT)
    Q_PROPERTY(double chipSpacing READ chipSpacing CONSTANT)
    Q_PROPERTY(double chipLabelSpacing READ chipLabelSpacing CONSTANT)
    Q_PROPERTY(double chipPaddingH READ chipPaddingH CONSTANT)
    Q_PROPERTY(double chipPaddingV READ chipPaddingV CONSTANT)
    Q_PROPERTY(double chipHiddenOffset READ chipHiddenOffset CONSTANT)
    Q_PROPERTY(double chipArrowSize READ chipArrowSize CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QColor chipBorder READ chipBorder CONSTANT)
    Q_PROPERTY(double chipBorderWidth READ chipBorderWidth CONSTANT)
    Q_PROPERTY(double pressedScale READ pressedScale CONSTANT)
    Q_PROPERTY(Motion pressSpring READ pressSpring CONSTANT)
    Q_PROPERTY(double personSpacing READ personSpacing CONSTANT)
    Q_PROPERTY(double personCircle READ personCircle CONSTANT)
    Q_PROPERTY(QFont personInitialsFont READ personInitialsFont CONSTANT)
    Q_PROPERTY(QFont personNameFont READ personNameFont CONSTANT)
    Q_PROPERTY(QFont personMoreFont READ personMoreFont CONSTANT)
    Q_PROPERTY(QColor personFill READ personFill CONSTANT)
    Q_PROPERTY(int personShown READ personShown CONSTANT)

public:
    using QObject::QObject;

    static double bubbleRadius();
    static double bubbleSpacing();
    static double bubblePaddingH();
    static double bubblePaddingV();
    static double bubbleIconSize();
    static double bubbleIconTop();
    static double bubbleTextSize();
    static double bubbleOutlineWidth();
    static double bubbleHiddenScale();
    // How far the tail reaches outside the bubble, with room for its stroke.
    static double bubbleTailReach() { return 10; }
    static QColor bubbleFill();
    static Motion bubblePop();
    static double revealLineSpacing() { return 2.5; }

    static int chipFirstDelay() { return 380; }
    static int chipNextDelay() { return 70; }
    static Motion chipSpring();
    static double chipSpacing() { return 6; }
    static double chipLabelSpacing() { return 4; }
    static double chipPaddingH() { return 9; }
    static double chipPaddingV() { return 5; }
    static double chipHiddenOffset() { return 4; }
    static double chipArrowSize() { return 8.5; }
    static QFont chipFont();
    static QColor chipFill();
    static QColor chipBorder();
    static double chipBorderWidth() { return 0.6; }

    static double pressedScale() { return 0.95; }
    static Motion pressSpring();

    static double personSpacing() { return 5; }
    static double personCircle() { return 16; }
    static QFont personInitialsFont();
    static QFont personNameFont();
    static QFont personMoreFont();
    static QColor personFill();
    static int personShown();

    // {accent, icon, hasIcon, outline, alignsTrailing, popAnchor} of a tone
    // under a tail named as the canvas context names it.
    Q_INVOKABLE static QVariantMap bubble(const QString& tone, const QString& tail);
    // The bubble's outline (stroked) or silhouette (filled) as SVG path
    // data, in a frame reaching `reach` past the bubble on every side.
    Q_INVOKABLE static QString bubblePath(double width, double height, const QString& tail, double radius,
                                          double reach);
    Q_INVOKABLE static QString bubbleSilhouette(double width, double height, const QString& tail, double radius,
                                                double reach);
    // {initials, colour} of a person chip's value.
    Q_INVOKABLE static QVariantMap person(const QString& value);
    Q_INVOKABLE static QString moreText(int valueCount);
    // The text face at a size in points and a weight (QFont's scale).
    Q_INVOKABLE static QFont font(double size, int weight);
};
