#pragma once

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed colours of the kit's small dark surfaces, the same under every
// colour scheme: the provider tile, the result thumbnail, the provenance
// badge, the needs-you card, the ambient backdrop's glow, the sparkline's
// fill and the thread tree's joining lines.
class SurfaceColours : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor tileBase READ tileBase CONSTANT)
    Q_PROPERTY(QColor tileSheen READ tileSheen CONSTANT)
    Q_PROPERTY(QColor tileBorderTop READ tileBorderTop CONSTANT)
    Q_PROPERTY(QColor tileBorderBottom READ tileBorderBottom CONSTANT)
    Q_PROPERTY(QColor tileLive READ tileLive CONSTANT)
    Q_PROPERTY(QColor thumbBase READ thumbBase CONSTANT)
    Q_PROPERTY(QColor thumbMetric READ thumbMetric CONSTANT)
    Q_PROPERTY(QColor thumbBorder READ thumbBorder CONSTANT)
    Q_PROPERTY(QColor thumbInk READ thumbInk CONSTANT)
    Q_PROPERTY(QColor badgeFill READ badgeFill CONSTANT)
    Q_PROPERTY(QColor badgeText READ badgeText CONSTANT)
    Q_PROPERTY(QColor cardTop READ cardTop CONSTANT)
    Q_PROPERTY(QColor cardBottom READ cardBottom CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor backdropGlow READ backdropGlow CONSTANT)
    Q_PROPERTY(QColor threadLine READ threadLine CONSTANT)

public:
    using QObject::QObject;

    // A provider's mark sits on a near-black tile with a faint top sheen and
    // an inner border brighter at the top; a running provider's dot is green.
    static QColor tileBase() { return QColor(26, 26, 29); }
    static QColor tileSheen() { return lookcolour::white(0.07); }
    static QColor tileBorderTop() { return lookcolour::white(0.14); }
    static QColor tileBorderBottom() { return lookcolour::white(0.04); }
    static QColor tileLive() { return QColor(0x8A, 0xBD, 0x9C); }

    // A result's thumbnail: a darker tile lit from the top by its hue.
    static QColor thumbBase() { return QColor(20, 20, 23); }
    Q_INVOKABLE static QColor thumbGlow(const QColor& hue) { return lookcolour::withOpacity(hue, 0.2); }
    static QColor thumbMetric() { return lookcolour::white(0.92); }
    static QColor thumbBorder() { return lookcolour::white(0.08); }
    // The tile stays dark under every colour scheme, so a mark's text on it
    // (the check ring's count) takes the dark palette's primary text.
    static QColor thumbInk() { return Palette::dark().primary; }

    // The badge stays dark under every colour scheme, so its label takes the
    // dark palette's secondary text colour.
    static QColor badgeFill() { return QColor(35, 35, 38); }
    static QColor badgeText() { return Palette::dark().secondary; }

    // The needs-you card's diagonal sheen and rim, and the glow of its halo.
    static QColor cardTop() { return lookcolour::white(0.085); }
    static QColor cardBottom() { return lookcolour::white(0.04); }
    static QColor cardBorder() { return lookcolour::white(0.08); }
    Q_INVOKABLE static QColor haloGlow(const QColor& halo) { return lookcolour::withOpacity(halo, 0.5); }

    static QColor backdropGlow() { return lookcolour::white(0.06); }

    // The area under a sparkline fades from its line's colour to nothing.
    Q_INVOKABLE static QColor sparklineFillTop(const QColor& line) { return lookcolour::withOpacity(line, 0.28); }
    Q_INVOKABLE static QColor sparklineFillBottom(const QColor& line) { return lookcolour::withOpacity(line, 0); }

    static QColor threadLine() { return lookcolour::white(0.16); }
};
