#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The costs block's sizes, faces and motion for `CostsBlock.qml`; its
// week chart takes the chart block's colours and bar geometry.
class CostsLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double readingSpacing MEMBER readingSpacing CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(double totalsSpacing MEMBER totalsSpacing CONSTANT)
    Q_PROPERTY(double chartHeight MEMBER chartHeight CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(QFont readingFont READ readingFont CONSTANT)
    Q_PROPERTY(QFont totalFont READ totalFont CONSTANT)
    Q_PROPERTY(QFont monthFont READ monthFont CONSTANT)
    Q_PROPERTY(QFont tokenFont READ tokenFont CONSTANT)
    Q_PROPERTY(Motion barRise READ barRise CONSTANT)
    Q_PROPERTY(double monthDrop READ monthDrop CONSTANT)

public:
    using QObject::QObject;

    static constexpr double readingSpacing = 7;
    static constexpr double spacing = 10;
    static constexpr double totalsSpacing = 12;
    static constexpr double chartHeight = 120;
    static constexpr double cardSpacing = 8;
    static constexpr double leastCardWidth = 150;

    static QFont readingFont();
    static QFont totalFont();
    static QFont monthFont();
    static QFont tokenFont();
    // How far the month label stands below the top of the totals' line, so
    // that it sits on their baseline.
    static double monthDrop();
    // The bars' rise after the first load (the delay runs on the shared
    // clock before it).
    static Motion barRise() { return Motion::spring(0.6, 0.85); }

    // As many columns of cards at least 150 wide as fit `width`, at least one.
    Q_INVOKABLE static int cardColumns(double width);
    // The width of each card of those columns.
    Q_INVOKABLE static double cardWidth(double width);
};
