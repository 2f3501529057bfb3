#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks and texts of the flow editor's rows, heads and rehearsal
// line and of the deck card: the card of a line, the chip of a piece, the
// deck's buttons and the preview's rim (white at an opacity), the motions of
// the meter, the deck chip and the export advice, every label and tooltip.
class FlowLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(int meterMilliseconds READ meterDuration CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)
    Q_PROPERTY(QVariantMap deckSizes READ deckSizes CONSTANT)
    Q_PROPERTY(QColor makeAgainFill READ makeAgainFill CONSTANT)
    Q_PROPERTY(QColor deckChipFill READ deckChipFill CONSTANT)
    Q_PROPERTY(QColor previewRim READ previewRim CONSTANT)
    Q_PROPERTY(double chipMarkSize MEMBER chipMarkSize CONSTANT)
    Q_PROPERTY(double chipMarkLineWidth MEMBER chipMarkLineWidth CONSTANT)
    Q_PROPERTY(Motion chipMotion READ chipMotion CONSTANT)
    Q_PROPERTY(double chipAwayScale READ chipAwayScale CONSTANT)
    Q_PROPERTY(Motion adviceMotion READ adviceMotion CONSTANT)

public:
    using QObject::QObject;

    // The meter follows the level with an ease-out this long.
    static constexpr int meterMilliseconds = 100;
    static int meterDuration() { return meterMilliseconds; }
    // The editor's tooltips show once the pointer has rested this long on
    // a control, not as it passes over on its way to the line below.
    static constexpr int tooltipMilliseconds = 700;
    static int tooltipDelay() { return tooltipMilliseconds; }

    static QVariantMap texts();
    // A line's card: its "fill" and "stroke" colours.
    Q_INVOKABLE static QVariantMap card(bool current);
    // A piece's chip, strong or quiet: its text "color" and its "fill".
    Q_INVOKABLE static QVariantMap chip(bool strong);
    // The deck card's rows and buttons, in points. The card lives in the
    // narrow column of the prompter's setup for a talk, under the script's
    // language, the answers and focus rows: its tallest state (the note as
    // its third row) fits the column's height there with nothing cut.
    static QVariantMap deckSizes();
    // The deck card's small "make it again" button.
    static QColor makeAgainFill();
    // The prompter's deck chip.
    static QColor deckChipFill();
    // A slide application's button among the deck's sources, chosen or not.
    Q_INVOKABLE static QColor sourceFill(bool chosen);
    // The line drawn round the editor's slide preview.
    static QColor previewRim();
    // The cross on a shown piece's chip, in points: the symbol's size, and
    // its lines drawn bolder than the icon set's, to read in the faint ink.
    static constexpr double chipMarkSize = 9;
    static constexpr double chipMarkLineWidth = 1.5;

    // The deck chip comes and goes on this spring, growing from and
    // shrinking to this scale about its centre as it fades.
    static Motion chipMotion();
    static constexpr double chipAway = 0.6;
    static double chipAwayScale() { return chipAway; }
    // The export advice of a slide application fades in and out so.
    static Motion adviceMotion();
};
