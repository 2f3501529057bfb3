#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The needs-you card's breathing: its resting look (halo small and faint,
// accent dot opaque), its breathed look (halo grown and gone, dot dimmed),
// and the ease-out that runs from one to the other every 1.8 s.
class NeedsYouLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor haloColour READ haloColour CONSTANT)
    Q_PROPERTY(Motion breath READ breath CONSTANT)

public:
    using QObject::QObject;

    struct Look {
        double haloScale;
        double haloOpacity;
        double dotOpacity;
        bool operator==(const Look&) const = default;
    };
    static Look resting();
    static Look breathed();

    static QColor haloColour();
    static Motion breath();
    // A static render stays in the resting look.
    Q_INVOKABLE static bool breathes(bool isStaticRender);
    // The look part way through a breath: 0 is the resting look, 1 the
    // breathed one (the animation's easing has already been applied).
    static Look at(double phase);
    Q_INVOKABLE static double haloScale(double phase);
    Q_INVOKABLE static double haloOpacity(double phase);
    Q_INVOKABLE static double dotOpacity(double phase);
};
