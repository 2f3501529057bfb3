#pragma once

#include "HelvaneUI/foundation/LookColour.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes, opacities and timings of the small marks: the status
// pill, the spinner, the live dot's highlight and the check ring.
class MarkSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pillPaddingH MEMBER pillPaddingH CONSTANT)
    Q_PROPERTY(double pillPaddingV MEMBER pillPaddingV CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing CONSTANT)
    Q_PROPERTY(double pillSymbolSize MEMBER pillSymbolSize CONSTANT)
    Q_PROPERTY(double pillSymbolLineWidth MEMBER pillSymbolLineWidth CONSTANT)
    Q_PROPERTY(double pillTextSize MEMBER pillTextSize CONSTANT)
    Q_PROPERTY(double pillBorderWidth MEMBER pillBorderWidth CONSTANT)
    Q_PROPERTY(double spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(double spinnerLineWidth MEMBER spinnerLineWidth CONSTANT)
    Q_PROPERTY(double spinnerSweep MEMBER spinnerSweep CONSTANT)
    Q_PROPERTY(int spinnerTurnMs MEMBER spinnerTurnMs CONSTANT)
    Q_PROPERTY(double dotSize MEMBER dotSize CONSTANT)
    Q_PROPERTY(double ringSize MEMBER ringSize CONSTANT)
    Q_PROPERTY(double dotHighlightShare MEMBER dotHighlightShare CONSTANT)
    Q_PROPERTY(double dotHighlightShift MEMBER dotHighlightShift CONSTANT)
    Q_PROPERTY(double ringLineWidth MEMBER ringLineWidth CONSTANT)
    Q_PROPERTY(QColor ringTrack READ ringTrack CONSTANT)
    Q_PROPERTY(double ringTextShare MEMBER ringTextShare CONSTANT)

public:
    using QObject::QObject;

    // The status pill: room around its row, the symbol and text sizes, and
    // the fill and border drawn in its colour at these opacities.
    static constexpr double pillPaddingH = 7;
    static constexpr double pillPaddingV = 2.5;
    static constexpr double pillSpacing = 3;
    static constexpr double pillSymbolSize = 8.5;
    // The pill's symbol is bold: the icon set's lines, under a pixel wide
    // at this size, never reach the full colour and fade into the capsule.
    static constexpr double pillSymbolLineWidth = 1.25;
    static constexpr double pillTextSize = 11;
    static constexpr double pillFillOpacity = 0.13;
    static constexpr double pillBorderOpacity = 0.18;
    static constexpr double pillBorderWidth = 0.5;

    // The spinner: an arc over 70 % of a circle turning once per 0.9 s.
    static constexpr double spinnerSize = 12;
    static constexpr double spinnerLineWidth = 1.5;
    static constexpr double spinnerSweep = 360 * 0.7;
    static constexpr int spinnerTurnMs = 900;

    // The sizes a live dot and a check ring take unless given one.
    static constexpr double dotSize = 8;
    static constexpr double ringSize = 28;

    // The live dot's highlight: its diameter as a share of the dot's, moved
    // up and left by this share of the dot.
    static constexpr double dotHighlightShare = 0.45;
    static constexpr double dotHighlightShift = 0.12;

    // The check ring's line, its faint full track, and the passed count
    // inside as a share of the ring's size.
    static constexpr double ringLineWidth = 2.5;
    static constexpr double ringTrackOpacity = 0.08;
    static constexpr double ringTextShare = 0.32;
    static constexpr double ringTextOpacity = 0.9;

    // The pill's fill and border in its colour.
    Q_INVOKABLE static QColor pillFill(const QColor& colour) {
        return lookcolour::withOpacity(colour, pillFillOpacity);
    }
    Q_INVOKABLE static QColor pillBorder(const QColor& colour) {
        return lookcolour::withOpacity(colour, pillBorderOpacity);
    }
    // The ring's faint full track, and its count in the palette's primary
    // text colour, slightly softened.
    static QColor ringTrack() { return lookcolour::white(ringTrackOpacity); }
    Q_INVOKABLE static QColor ringText(const QColor& primary) {
        return lookcolour::withOpacity(primary, ringTextOpacity);
    }
};
