#pragma once

#include "Cuewell/settings/views/AppButtonKinds.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Everything an application button draws in one state (style, pressed,
// enabled). The label never wraps or shortens: the button grows with it.
class AppButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(appbuttonlook)
    Q_PROPERTY(double fontSize MEMBER fontSize)
    Q_PROPERTY(int fontWeight MEMBER fontWeight)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(double paddingH MEMBER paddingH)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(bool pearl MEMBER pearl)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor stroke MEMBER stroke)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth)
    Q_PROPERTY(QColor glow MEMBER glow)
    Q_PROPERTY(double glowRadius MEMBER glowRadius)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(Motion pressMotion MEMBER pressMotion)

public:
    double fontSize = 13;
    int fontWeight = 500;
    QColor foreground;
    double paddingH = 0;
    // 0: as high as the label.
    double height = 0;
    // Filled with the pearl gradient (a capsule).
    bool pearl = false;
    // The capsule's flat fill and outline (transparent when there is none).
    QColor fill = Qt::transparent;
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
    // The glow around the button, its colour carrying the glow's opacity.
    QColor glow = Qt::transparent;
    double glowRadius = 0;
    double opacity = 1;
    double scale = 1;
    Motion pressMotion;

    static AppButtonLook of(AppButtonKinds::Style style, bool pressed, bool enabled);

    bool operator==(const AppButtonLook&) const = default;
};
