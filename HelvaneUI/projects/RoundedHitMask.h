#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The hit area of a rounded rectangle, for an item's `containmentMask`:
// the corners outside the rounding take no press or hover.
class RoundedHitMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width MEMBER width_ NOTIFY shapeChanged)
    Q_PROPERTY(double height MEMBER height_ NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY shapeChanged)

public:
    using QObject::QObject;

    // Whether the point lies inside a rectangle of that size with corners
    // of that radius (held to half the shorter side).
    static bool inside(QPointF point, double width, double height, double radius);
    Q_INVOKABLE bool contains(const QPointF& point) const { return inside(point, width_, height_, radius_); }

signals:
    void shapeChanged();

private:
    double width_ = 0;
    double height_ = 0;
    double radius_ = 0;
};
