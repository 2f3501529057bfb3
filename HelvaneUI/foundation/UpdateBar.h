#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The update bar's two shared colours: the pale pearl gradient and the ink
// written on it. The pearl button style and the needs-you surface use them
// too.
class UpdateBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor pearlStart READ pearlStart CONSTANT)
    Q_PROPERTY(QColor pearlMiddle READ pearlMiddle CONSTANT)
    Q_PROPERTY(QColor pearlEnd READ pearlEnd CONSTANT)

public:
    using QObject::QObject;

    static QColor ink();
    // Three evenly spaced stops from the top-leading to the bottom-trailing
    // corner of whatever it fills (object-bounding coordinates).
    static QLinearGradient pearl();
    static QColor pearlStart() { return pearl().stops().at(0).second; }
    static QColor pearlMiddle() { return pearl().stops().at(1).second; }
    static QColor pearlEnd() { return pearl().stops().at(2).second; }
};
