#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Rounded shapes as SVG path data for QML shape items that fill them with
// gradients.
class ShapePaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int edgeSamples MEMBER edgeSamples CONSTANT)
    Q_PROPERTY(double edgeReach MEMBER edgeReach CONSTANT)

public:
    using QObject::QObject;

    // Samples per pixel of the layer that smooths a shape's edges on the
    // GPU, and how far past its bounds the layer reaches so strokes on the
    // edge are kept.
    static constexpr int edgeSamples = 4;
    static constexpr double edgeReach = 2;

    // A rounded rectangle; the radius is clamped to half the shorter side,
    // so a large radius gives a capsule.
    Q_INVOKABLE static QString roundedRect(double width, double height, double radius);
    // The band of a border drawn inside a rounded rectangle's edge (fill it
    // with the odd-even rule).
    Q_INVOKABLE static QString innerBorder(double width, double height, double radius, double lineWidth);
};
