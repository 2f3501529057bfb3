#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The notch outlines as SVG path data for QML shape items.
class ShellPaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString shape(double width, double height, double shoulder, double corner);
    Q_INVOKABLE static QString rim(double width, double height, double shoulder, double corner);
};
