/*
 * Gives QML one shared object from which it reads the measures, fonts and colours of timeline
 * rows, and which converts a block into those rows. The properties are CONSTANT and have no change
 * signal, so their getters must keep returning the same value while the program runs. The getters
 * are static and hold no state, so C++ code can call them without an instance. What differs from
 * block to block goes through rows instead, which QML calls with the block as its argument.
 */
#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The looks of the timeline block's rows for `TimelineBlock.qml`.
class TimelineBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(double timeWidth READ timeWidth CONSTANT)
    Q_PROPERTY(double timeTop READ timeTop CONSTANT)
    Q_PROPERTY(double markerFrame READ markerFrame CONSTANT)
    Q_PROPERTY(double liveSize READ liveSize CONSTANT)
    Q_PROPERTY(double tickSize READ tickSize CONSTANT)
    Q_PROPERTY(QColor tickColour READ tickColour CONSTANT)
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(double ringSize READ ringSize CONSTANT)
    Q_PROPERTY(double ringWidth READ ringWidth CONSTANT)
    Q_PROPERTY(QColor ringColour READ ringColour CONSTANT)
    Q_PROPERTY(double segmentWidth READ segmentWidth CONSTANT)
    Q_PROPERTY(double segmentLeast READ segmentLeast CONSTANT)
    Q_PROPERTY(double textSpacing READ textSpacing CONSTANT)
    Q_PROPERTY(double textBottom READ textBottom CONSTANT)
    Q_PROPERTY(double titleSpacing READ titleSpacing CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont nowTitleFont READ nowTitleFont CONSTANT)
    Q_PROPERTY(QFont detailFont READ detailFont CONSTANT)
    Q_PROPERTY(QString badgeText READ badgeText CONSTANT)
    Q_PROPERTY(QFont badgeFont READ badgeFont CONSTANT)
    Q_PROPERTY(double badgePaddingH READ badgePaddingH CONSTANT)
    Q_PROPERTY(double badgePaddingV READ badgePaddingV CONSTANT)
    Q_PROPERTY(QColor badgeFill READ badgeFill CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(Motion growth READ growth CONSTANT)

public:
    using QObject::QObject;

    static double rowSpacing() { return 10; }
    static QFont timeFont();
    static double timeWidth() { return 46; }
    static double timeTop() { return 1; }
    // Larger than every marker size below: 8, 11, 7 and 9 against 14. A marker made larger than
    // this would no longer fit its frame.
    static double markerFrame() { return 14; }
    static double liveSize() { return 8; }
    static double tickSize() { return 11; }
    // White at 40 % opacity, so the tick takes on some of what lies behind it; over black it comes
    // out near 102, 102, 102.
    static QColor tickColour() { return QColor::fromRgbF(1, 1, 1, 0.4F); }
    static double dotSize() { return 7; }
    static double ringSize() { return 9; }
    static double ringWidth() { return 1.2; }
    // A little fainter than the tick: 0.35 over black gives about 89 in each channel.
    static QColor ringColour() { return QColor::fromRgbF(1, 1, 1, 0.35F); }
    // The same 1.2 as ringWidth, but set separately, so a change to one line width does not carry
    // over to the other.
    static double segmentWidth() { return 1.2; }
    // A lower bound for the segment and not its fixed length.
    static double segmentLeast() { return 18; }
    static double textSpacing() { return 2; }
    static double textBottom() { return 10; }
    static double titleSpacing() { return 6; }
    static QFont titleFont();
    // The same size as titleFont and only heavier, so switching between them leaves the nominal
    // size alone, though the text may grow wider.
    static QFont nowTitleFont();
    static QFont detailFont();
    static QString badgeText();
    static QFont badgeFont();
    static double badgePaddingH() { return 5; }
    static double badgePaddingV() { return 1; }
    static QColor badgeFill();
    static QColor blue();
    static QColor amber();
    static Motion growth();

    // [{time, title, hasDetail, detail, marker ("live", "tick", "dot",
    // "ring"), blueTime, boldTitle, dimTitle, badge, hasSegment, segment}]
    // of a timeline block, one per moment; none for any other block.
    Q_INVOKABLE static QVariantList rows(const CanvasBlockValue& block);
};
