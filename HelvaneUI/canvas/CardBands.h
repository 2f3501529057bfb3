#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The bands across a rounded card (a header, an actions row) as SVG path
// data: a rectangle whose top or bottom corners follow the card's.
class CardBands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `top` rounds the band's top corners, else its bottom ones; the radius
    // is clamped to half the width and the band's height.
    Q_INVOKABLE static QString band(double width, double height, double radius, bool top);
};
