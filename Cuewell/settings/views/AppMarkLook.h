#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The application's mark at a side length: a black rounded square with a
// hairline, and a column of three bars (two pearl, one green) centred in it.
class AppMarkLook {
    Q_GADGET
    QML_VALUE_TYPE(appmarklook)
    Q_PROPERTY(double side MEMBER side)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor stroke MEMBER stroke)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth)
    Q_PROPERTY(QList<double> barWidths MEMBER barWidths)
    Q_PROPERTY(QList<double> barOpacities MEMBER barOpacities)
    Q_PROPERTY(QList<bool> barPearl MEMBER barPearl)
    Q_PROPERTY(QColor lastBar MEMBER lastBar)
    Q_PROPERTY(double barHeight MEMBER barHeight)
    Q_PROPERTY(double barGap MEMBER barGap)
    Q_PROPERTY(double columnWidth MEMBER columnWidth)
    Q_PROPERTY(double columnHeight MEMBER columnHeight)

public:
    double side = 0;
    double radius = 0;
    QColor fill;
    QColor stroke;
    double strokeWidth = 1;
    QList<double> barWidths;
    QList<double> barOpacities;
    // Whether each bar is filled with the pearl gradient; else lastBar.
    QList<bool> barPearl;
    QColor lastBar;
    double barHeight = 0;
    double barGap = 0;
    double columnWidth = 0;
    double columnHeight = 0;

    static AppMarkLook of(double side);

    bool operator==(const AppMarkLook&) const = default;
};
