#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the hello lettering writes itself: the word over 2.05 s on a slow
// start that speeds up and eases in, the flick 2 s in with a 0.3 s
// ease-out, nothing at all under reduced motion or in a static render. The
// lettering keeps the 300 : 105 proportions of its design box.
class HelloLetteringLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Motion writing READ writing CONSTANT)
    Q_PROPERTY(Motion flick READ flick CONSTANT)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)

public:
    using QObject::QObject;

    static Motion writing();
    // Its delay is the pause before the flick starts.
    static Motion flick();
    static QString accessibleLabel();
    Q_INVOKABLE static bool still(bool reduceMotion, bool isStaticRender);
    // The largest 300 : 105 rectangle centred in a frame.
    Q_INVOKABLE static QRectF frame(double width, double height);
};
