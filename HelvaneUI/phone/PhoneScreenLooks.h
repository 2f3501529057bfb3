#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The measures and fixed colours of the phone's home, project and agent
// screens and its plan approval sheet, for their QML files. Every size is in points (pixels here).
class PhoneScreenLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {bottomInset, headerSpacing, markSize, countsSize, countersTop,
    // reviewSize, reviewPaddingH, reviewPaddingV, reviewText, reviewFill,
    // trailingSpacing, providerSpacing, logoSize, logoPadding, logoFill,
    // logoRim, logoRimWidth}
    Q_INVOKABLE static QVariantMap home();
    // {bottomInset, pickerTop, noticeTop, toggleSize, togglePaddingH,
    // toggleHeight, toggleColour}
    Q_INVOKABLE static QVariantMap project();
    // {headerSpacing, tileSize, nameSpacing, nameSize, controlsSpacing,
    // controlsTop, valueSize}
    Q_INVOKABLE static QVariantMap agent();
    // {paddingH, paddingTop, paddingBottom, needsYouSize, needsYouSpacing,
    // summaryTop, summarySize, costTop, costSize, stepsTop, stepsRadius,
    // stepsFill, leastSpacer, approvedSize, approvedHeight, reviewTop}
    Q_INVOKABLE static QVariantMap planSheet();
    // {bottomInset, spacing}
    Q_INVOKABLE static QVariantMap conversation();
    // The phone app's root: {background, barHeight, barPadding, backSide,
    // backSymbolSize, titleSize, tint, trailingSpacing, composerBottom,
    // composerSpacing, readyOutset, sheetTop, sheetRadius, sheetDismissDrag,
    // sheetEdge}
    Q_INVOKABLE static QVariantMap root();
};
