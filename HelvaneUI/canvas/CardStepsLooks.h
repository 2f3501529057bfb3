/*
 * Hands QML the measures, fonts and colours of cards and steps as constant properties, and turns
 * block records into maps that are ready to draw. The numbers are taken at compile time from
 * `CardLook` and `StepLook`, while fonts and colours come from static getters. What depends on the
 * window's scheme is not a property: it goes through `card` and `steps`, which take the palette as
 * an argument. The singleton adds no state of its own, so calls need no order, and a new palette
 * shows once QML calls them again.
 */
#pragma once

#include "HelvaneUI/canvas/CardLook.h"
#include "HelvaneUI/canvas/StepLook.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the card and steps blocks for their QML files
// (`CanvasCard.qml`, `StepsFlow.qml`), from the records of
// `blockrecords`.
class CardStepsLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double cardHeaderSpacing MEMBER cardHeaderSpacing CONSTANT)
    Q_PROPERTY(double cardDotSize MEMBER cardDotSize CONSTANT)
    Q_PROPERTY(double cardBadgePaddingH MEMBER cardBadgePaddingH CONSTANT)
    Q_PROPERTY(double cardBadgePaddingV MEMBER cardBadgePaddingV CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double cardBorderWidth MEMBER cardBorderWidth CONSTANT)
    Q_PROPERTY(int cardTitleLines MEMBER cardTitleLines CONSTANT)
    Q_PROPERTY(int cardSubtitleLines MEMBER cardSubtitleLines CONSTANT)
    Q_PROPERTY(QFont cardTitleFont READ cardTitleFont CONSTANT)
    Q_PROPERTY(QFont cardBadgeFont READ cardBadgeFont CONSTANT)
    Q_PROPERTY(QFont cardSubtitleFont READ cardSubtitleFont CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor cardBadgeFill READ cardBadgeFill CONSTANT)
    Q_PROPERTY(double stepMarkerSize MEMBER stepMarkerSize CONSTANT)
    Q_PROPERTY(double stepRowSpacing MEMBER stepRowSpacing CONSTANT)
    Q_PROPERTY(double stepConnectorWidth MEMBER stepConnectorWidth CONSTANT)
    Q_PROPERTY(double stepConnectorLeast MEMBER stepConnectorLeast CONSTANT)
    Q_PROPERTY(double stepTextTop MEMBER stepTextTop CONSTANT)
    Q_PROPERTY(double stepTextBottom MEMBER stepTextBottom CONSTANT)
    Q_PROPERTY(double stepSpinnerScale MEMBER stepSpinnerScale CONSTANT)
    Q_PROPERTY(double stepMarkLineWidth MEMBER stepMarkLineWidth CONSTANT)
    Q_PROPERTY(QFont stepTextFont READ stepTextFont CONSTANT)

public:
    using QObject::QObject;

    // A property with MEMBER reads the constant of the same name directly, and CONSTANT keeps moc
    // from generating a write to it, which a constexpr member could not take. A new measure
    // therefore needs both the member here and its Q_PROPERTY line above.
    static constexpr double cardPadding = CardLook::padding;
    static constexpr double cardSpacing = CardLook::spacing;
    static constexpr double cardHeaderSpacing = CardLook::headerSpacing;
    static constexpr double cardDotSize = CardLook::dotSize;
    static constexpr double cardBadgePaddingH = CardLook::badgePaddingH;
    static constexpr double cardBadgePaddingV = CardLook::badgePaddingV;
    static constexpr double cardRadius = CardLook::radius;
    static constexpr double cardBorderWidth = CardLook::borderWidth;
    // Line counts are whole numbers, so these two are int here and in their properties; a fraction
    // in `CardLook` would be cut off without an error.
    static constexpr int cardTitleLines = CardLook::titleLines;
    static constexpr int cardSubtitleLines = CardLook::subtitleLines;
    // Fonts go through READ functions because a QFont cannot be a compile-time constant like the
    // measures.
    static QFont cardTitleFont();
    static QFont cardBadgeFont();
    static QFont cardSubtitleFont();
    // These colours take no palette and their properties never notify, so a binding keeps the
    // first value it reads. A colour that has to follow the scheme belongs in the map of `card`.
    static QColor cardFill();
    static QColor cardBorder();
    static QColor cardBadgeFill();
    // The step measures follow the same pattern, with `StepLook` as their one source: change a
    // value there, not here.
    static constexpr double stepMarkerSize = StepLook::markerSize;
    static constexpr double stepRowSpacing = StepLook::rowSpacing;
    static constexpr double stepConnectorWidth = StepLook::connectorWidth;
    static constexpr double stepConnectorLeast = StepLook::connectorLeast;
    static constexpr double stepTextTop = StepLook::textTop;
    static constexpr double stepTextBottom = StepLook::textBottom;
    static constexpr double stepSpinnerScale = StepLook::spinnerScale;
    static constexpr double stepMarkLineWidth = StepLook::markLineWidth;
    static QFont stepTextFont();

    // {dot, title, hasSubtitle, subtitle, hasBadge, badge, titleColor,
    // quietColor} of a card record.
    Q_INVOKABLE static QVariantMap card(const QVariantMap& card, const Palette& palette);
    // {title, badge}: the header row's widths for the natural widths of the
    // title and the badge's text (a badge below 0 is none).
    Q_INVOKABLE static QVariantMap cardHeader(double title, double badge, double width);
    // [{text, state, colour, markerFill, spinner, symbol, symbolSize,
    // textColor, hasConnector, connector}], one per item record.
    Q_INVOKABLE static QVariantList steps(const QVariantList& items, const Palette& palette);
};
