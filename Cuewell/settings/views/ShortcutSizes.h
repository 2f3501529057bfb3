#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes, fills and timings of the shortcut recorder field and of
// the General page's cards (the shortcut cards and their neighbours).
class ShortcutSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double resetSize MEMBER resetSize CONSTANT)
    Q_PROPERTY(double labelSpacing MEMBER labelSpacing CONSTANT)
    Q_PROPERTY(double textSize MEMBER textSize CONSTANT)
    Q_PROPERTY(double pencilSize MEMBER pencilSize CONSTANT)
    Q_PROPERTY(double pencilOver MEMBER pencilOver CONSTANT)
    Q_PROPERTY(double pencilIdle MEMBER pencilIdle CONSTANT)
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor recordingFill READ recordingFill CONSTANT)
    Q_PROPERTY(QColor overFill READ overFill CONSTANT)
    Q_PROPERTY(QColor idleFill READ idleFill CONSTANT)
    Q_PROPERTY(int recordingMilliseconds MEMBER recordingMilliseconds CONSTANT)
    Q_PROPERTY(int overMilliseconds MEMBER overMilliseconds CONSTANT)
    Q_PROPERTY(double offOpacity MEMBER offOpacity CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double cardRowSpacing MEMBER cardRowSpacing CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(double noteSpacing MEMBER noteSpacing CONSTANT)
    Q_PROPERTY(double lineSize MEMBER lineSize CONSTANT)
    Q_PROPERTY(int lineFadeMilliseconds MEMBER lineFadeMilliseconds CONSTANT)
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing CONSTANT)
    Q_PROPERTY(double switchWidth MEMBER switchWidth CONSTANT)
    Q_PROPERTY(double switchHeight MEMBER switchHeight CONSTANT)
    Q_PROPERTY(double knobInset MEMBER knobInset CONSTANT)
    Q_PROPERTY(QColor switchOffFill READ switchOffFill CONSTANT)

public:
    // The recorder field.
    double rowSpacing = 8;
    // The reset's symbol; the button is a square as high as the field.
    double resetSize = 16;
    double labelSpacing = 6;
    double textSize = 13;
    double pencilSize = 9.5;
    double pencilOver = 1;
    double pencilIdle = 0.6;
    double padding = 10;
    double height = 28;
    double radius = 7;
    static QColor recordingFill() { return QColor(255, 255, 255); }
    static QColor overFill() { return QColor::fromRgbF(1, 1, 1, 0.14f); }
    static QColor idleFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    int recordingMilliseconds = 150;
    int overMilliseconds = 120;
    double offOpacity = 0.4;
    // A shortcut card: the column, the row of title, field and switch, the
    // title and its note, and the line under them.
    double cardSpacing = 8;
    double cardRowSpacing = 12;
    double titleSize = 14;
    double noteSize = 12.5;
    double noteSpacing = 3;
    double lineSize = 12;
    // A changed line of the updates card fades in over this long.
    int lineFadeMilliseconds = 180;
    // Between the cards of the page.
    double pageSpacing = 12;
    // The on/off switch.
    double switchWidth = 34;
    double switchHeight = 20;
    double knobInset = 2;
    static QColor switchOffFill() { return QColor::fromRgbF(1, 1, 1, 0.16f); }
};
