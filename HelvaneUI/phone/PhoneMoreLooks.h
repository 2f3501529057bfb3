#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The measures and colours of the phone's further screens (connections,
// share, payment, night shift, memory, team), for their QML files. Every
// size is in points (pixels here).
class PhoneMoreLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {dotSize, statusSize, trailingSpacing, buttonTop}
    Q_INVOKABLE static QVariantMap connections();
    // The status dot of a connection: `success` while it works, else
    // `warning`, whatever its status text says.
    Q_INVOKABLE static QColor statusDot(bool healthy, const Palette& palette);

    // {headSpacing, tileFrame, tileLogo, tileRadius, tileFill, headTextSpacing,
    // directSize, approvalSize, ownerMarkSize, delegationSpacing, noteSize,
    // termsSize, delegationPadding, buttonTop}
    Q_INVOKABLE static QVariantMap share();
    // The head's state: `success` once every owner approved, else `warning`.
    Q_INVOKABLE static QColor approvalColour(bool allApproved, const Palette& palette);
    // An owner's mark: `success` once they approved, else faint white.
    Q_INVOKABLE static QColor ownerMarkColour(bool approved, const Palette& palette);

    // {paddingH, paddingTop, paddingBottom, needsYouSize, tileTop, tileFrame,
    // tileLogo, tileRadius, tileFill, merchantTop, merchantSize, amountSize,
    // noteTop, noteSize, cardTop, cardRadius, cardFill, leastSpacer,
    // declineTop, detailSize}
    Q_INVOKABLE static QVariantMap payment();

    // {markSize, spacing, titleSize, paddingH, itemMinHeight, hairlineInset,
    // hairlineHeight, hairline, tileFrame, tileSymbol, tileRadius, tileFill,
    // textSpacing, windowSize, settingMinHeight, trackWidth, trackHeight,
    // knobInset, knobFill, knobShadow, knobShadowRadius}
    Q_INVOKABLE static QVariantMap nightShift();
    // An item's mark: `success` when done, else faint white.
    Q_INVOKABLE static QColor todoMarkColour(bool done, const Palette& palette);
    // An item's title: `secondary` when done (struck through in `muted`),
    // else `primary`.
    Q_INVOKABLE static QColor todoTitleColour(bool done, const Palette& palette);
    // The switch's track: green while on, grey while off.
    Q_INVOKABLE static QColor switchTrack(bool enabled);

    // {cardSpacing, timeSize, titleSize, itemSize, itemSpacing, cardPadding,
    // cardRadius, cardFill}
    Q_INVOKABLE static QVariantMap memory();
    // A checkpoint item's mark: `success` when done, else `secondary`.
    Q_INVOKABLE static QColor checkpointMarkColour(bool done, const Palette& palette);
    // A checkpoint item's text: `primary` when done, else `secondary`.
    Q_INVOKABLE static QColor checkpointTextColour(bool done, const Palette& palette);

    // {searchTop, searchHeight, searchPaddingH, searchSpacing, searchSize,
    // searchFill, trailingSpacing, providerSpacing, logoSize, logoPadding,
    // logoFill, logoRim, logoRimWidth}
    Q_INVOKABLE static QVariantMap team();
};
