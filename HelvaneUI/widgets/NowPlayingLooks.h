#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fonts, sizes, fixed colours and motions of the now-playing widget.
class NowPlayingLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double namesSpacing READ namesSpacing CONSTANT)
    Q_PROPERTY(double transportSpacing READ transportSpacing CONSTANT)
    Q_PROPERTY(double artSize READ artSize CONSTANT)
    Q_PROPERTY(double artRadius READ artRadius CONSTANT)
    Q_PROPERTY(QColor artPlaceholder READ artPlaceholder CONSTANT)
    Q_PROPERTY(QColor artShadow READ artShadow CONSTANT)
    Q_PROPERTY(double artShadowBlur READ artShadowBlur CONSTANT)
    Q_PROPERTY(double artShadowOffset READ artShadowOffset CONSTANT)
    Q_PROPERTY(double backdropWidth READ backdropWidth CONSTANT)
    Q_PROPERTY(double backdropHeight READ backdropHeight CONSTANT)
    Q_PROPERTY(double backdropOpacity READ backdropOpacity CONSTANT)
    Q_PROPERTY(double backdropMargin READ backdropMargin CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont artistFont READ artistFont CONSTANT)
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(double skipSymbolSize READ skipSymbolSize CONSTANT)
    Q_PROPERTY(double playSymbolSize READ playSymbolSize CONSTANT)
    Q_PROPERTY(double playFrameWidth READ playFrameWidth CONSTANT)
    Q_PROPERTY(double trackHeight READ trackHeight CONSTANT)
    Q_PROPERTY(double barSpacing READ barSpacing CONSTANT)
    Q_PROPERTY(QColor groove READ groove CONSTANT)
    Q_PROPERTY(QColor played READ played CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 10; }
    static double headerSpacing() { return 12; }
    static double namesSpacing() { return 3; }
    static double transportSpacing() { return 26; }
    static double artSize() { return 56; }
    static double artRadius() { return 10; }
    static QColor artPlaceholder();
    static QColor artShadow();
    static double artShadowBlur() { return 6; }
    static double artShadowOffset() { return 3; }
    static double backdropWidth();
    static double backdropHeight();
    static double backdropOpacity() { return 0.32; }
    // The blur spreads this far past the 140 × 90 frame on every side.
    static double backdropMargin();
    static QFont titleFont();
    static QFont artistFont();
    static QFont messageFont();
    // Equal-width digits, so the times do not jitter as they run.
    static QFont timeFont();
    static double skipSymbolSize() { return 15; }
    static double playSymbolSize() { return 20; }
    static double playFrameWidth() { return 26; }
    static double trackHeight() { return 12; }
    static double barSpacing() { return 4; }
    static QColor groove();
    static QColor played();

    // The bar is 5 high, 9 while dragged.
    Q_INVOKABLE static double barHeight(bool dragging);
    // The played part of a bar `width` wide, never beyond it nor below 0.
    Q_INVOKABLE static double playedWidth(double fraction, double width);

    // Under reduced motion or in a still picture, none of these animate.
    // The cover grows and shrinks as the track plays and pauses.
    Q_INVOKABLE static Motion artScale(bool still);
    // The bar thickens and thins as a drag starts and ends.
    Q_INVOKABLE static Motion barThickness(bool still);
    // A new cover fades in.
    Q_INVOKABLE static Motion artFade(bool still);
    // A new title, and the play and pause symbols, cross-fade.
    Q_INVOKABLE static Motion textFade(bool still);
};
