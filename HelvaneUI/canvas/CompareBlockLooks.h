#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the compare block's columns for `CompareBlock.qml`.
class CompareBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double stackSpacing READ stackSpacing CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double shadowRadius READ shadowRadius CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(double badgeGap READ badgeGap CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor badgeFill READ badgeFill CONSTANT)
    Q_PROPERTY(double badgeSymbolSize READ badgeSymbolSize CONSTANT)
    Q_PROPERTY(QFont badgeFont READ badgeFont CONSTANT)
    Q_PROPERTY(double badgeSpacing READ badgeSpacing CONSTANT)
    Q_PROPERTY(double badgePaddingH READ badgePaddingH CONSTANT)
    Q_PROPERTY(double badgePaddingV READ badgePaddingV CONSTANT)
    Q_PROPERTY(QString pickLabel READ pickLabel CONSTANT)
    Q_PROPERTY(QFont subtitleFont READ subtitleFont CONSTANT)
    Q_PROPERTY(QFont priceFont READ priceFont CONSTANT)
    Q_PROPERTY(double reasonSpacing READ reasonSpacing CONSTANT)
    Q_PROPERTY(double reasonLineSpacing READ reasonLineSpacing CONSTANT)
    Q_PROPERTY(double reasonSymbolSize READ reasonSymbolSize CONSTANT)
    Q_PROPERTY(double reasonSymbolTop READ reasonSymbolTop CONSTANT)
    Q_PROPERTY(QFont reasonFont READ reasonFont CONSTANT)
    Q_PROPERTY(double reasonOpacity READ reasonOpacity CONSTANT)
    Q_PROPERTY(QColor proColor READ proColor CONSTANT)
    Q_PROPERTY(QColor conColor READ conColor CONSTANT)
    Q_PROPERTY(QFont buttonFont READ buttonFont CONSTANT)
    Q_PROPERTY(double buttonPaddingV READ buttonPaddingV CONSTANT)
    Q_PROPERTY(Motion glow READ glow CONSTANT)
    Q_PROPERTY(QColor glowColour READ glowColour CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 10; }
    static double stackSpacing() { return 8; }
    static double padding() { return 12; }
    static double radius() { return 13; }
    static double shadowRadius() { return 14; }
    static QFont titleFont();
    static double badgeGap() { return 4; }
    static QColor blue();
    static QColor badgeFill();
    static double badgeSymbolSize() { return 9; }
    static QFont badgeFont();
    static double badgeSpacing() { return 3; }
    static double badgePaddingH() { return 7; }
    static double badgePaddingV() { return 2.5; }
    static QString pickLabel();
    static QFont subtitleFont();
    static QFont priceFont();
    static double reasonSpacing() { return 4; }
    static double reasonLineSpacing() { return 6; }
    static double reasonSymbolSize() { return 10.5; }
    static double reasonSymbolTop() { return 1.5; }
    static QFont reasonFont();
    static double reasonOpacity() { return 0.9; }
    static QColor proColor();
    static QColor conColor();
    static QFont buttonFont();
    static double buttonPaddingV() { return 6; }
    static Motion glow();
    // The picked column's glow at its brightest, and the picked button's
    // black label.
    static QColor glowColour();
    static QColor ink() { return Qt::black; }

    // [{title, hasSubtitle, subtitle, hasPrice, price, reasons: [{symbol,
    // colour, text}], picked, buttonLabel, buttonFill, buttonInk,
    // choiceText}] of a compare block, the pros before the cons,
    // one per option; none for any other block.
    Q_INVOKABLE static QVariantList columns(const CanvasBlockValue& block);
    // {fill, border, borderWidth, glowOpacity} of a column as far as the
    // glow has come (0 to 1); the glow is `glowColour` at that opacity.
    Q_INVOKABLE static QVariantMap frame(bool picked, double glow);
};
