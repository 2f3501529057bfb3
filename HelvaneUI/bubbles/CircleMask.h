#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// A containment mask that lets an item take presses only inside the circle
// inscribed in a square of `diameter` centred in the item (`width` by
// `height`), so a round face does not answer in its corners.
class CircleMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width MEMBER width_ NOTIFY shapeChanged)
    Q_PROPERTY(double height MEMBER height_ NOTIFY shapeChanged)
    Q_PROPERTY(double diameter MEMBER diameter_ NOTIFY shapeChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE bool contains(const QPointF& point) const;
    static bool inCircle(QPointF point, double width, double height, double diameter);

signals:
    void shapeChanged();

private:
    double width_ = 0;
    double height_ = 0;
    double diameter_ = 0;
};
