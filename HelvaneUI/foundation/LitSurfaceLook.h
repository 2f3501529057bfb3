#pragma once

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The lit card surface's fixed look: a near-black fill, a white sheen from
// top to bottom (multiplied by the surface's strength), a tint glowing from
// the top-leading corner and a fine inner border brighter at the top.
class LitSurfaceLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor base READ base CONSTANT)
    Q_PROPERTY(double tintReach MEMBER tintReach CONSTANT)
    Q_PROPERTY(QColor borderTopColor READ borderTopColor CONSTANT)
    Q_PROPERTY(QColor borderBottomColor READ borderBottomColor CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(Palette palette READ palette CONSTANT)

public:
    using QObject::QObject;

    static QColor base() { return QColor(0x0E, 0x0E, 0x10); }
    static constexpr double sheenTop = 0.075;
    static constexpr double sheenBottom = 0.028;
    static constexpr double tintOpacity = 0.16;
    static constexpr double tintReach = 260;
    static constexpr double borderTop = 0.13;
    static constexpr double borderBottom = 0.035;
    static constexpr double borderWidth = 0.75;
    // The corner radius of a surface that is given none.
    static constexpr double radius = 12;

    // The sheen's white at its top and bottom for a surface's strength.
    Q_INVOKABLE static QColor sheenTopColor(double strength) { return lookcolour::white(sheenTop * strength); }
    Q_INVOKABLE static QColor sheenBottomColor(double strength) { return lookcolour::white(sheenBottom * strength); }
    // The tint's glow where it is strongest.
    Q_INVOKABLE static QColor tintGlow(const QColor& tint) { return lookcolour::withOpacity(tint, tintOpacity); }
    static QColor borderTopColor() { return lookcolour::white(borderTop); }
    static QColor borderBottomColor() { return lookcolour::white(borderBottom); }
    // The surface is dark under every colour scheme, so the texts and lines
    // standing on it take the dark palette's colours.
    static Palette palette() { return Palette::dark(); }
};
