#pragma once

#include "HelvaneUI/phone/PhoneIsland.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The measures and fixed colours of the phone frame, its island and the
// live activity banner, and the banner's texts, for their QML files.
class PhoneFrameLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {width, height, statusBar, radius, bezel, bezelWidth, homeWidth,
    // homeHeight, homeBottom, home, statusPadding, statusSpacing, timeSize,
    // timeWidth, symbolSize, symbolSpacing, symbols, islandTop,
    // islandHeight, contentHeight, fill, ink}
    Q_INVOKABLE static QVariantMap frame();
    // {width (0: as the content needs), height, maxWidth, padding, spacing,
    // markSize, dotColor, dotSize, dotSpacing, textSize, alertSymbol, alertColor,
    // pill, ink}
    Q_INVOKABLE static QVariantMap island(const PhoneIsland& island);

    // {workingText, readyText, dotActive, markSize, spacing, lineSpacing,
    // titleSize, detailSize, detailColor, workingSize, dotSize, dotSpacing,
    // readySize, leastGap, padding, radius, fill, ink}
    Q_INVOKABLE static QVariantMap banner(qint64 working, qint64 ready);
    // What a screen reader reads for the banner: its texts in order.
    Q_INVOKABLE static QString bannerLabel(const QString& title, const QString& detail, qint64 working, qint64 ready);
};
