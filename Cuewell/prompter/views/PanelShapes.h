#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The prompter panel's outlines as SVG path data for QML shape items: the
// strip (narrowed by its cuts), the notch silhouette upside down for a
// panel docked at the bottom, and the notch rim the drop highlight follows.
class PanelShapes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString strip(double width, double height, double left, double right, bool island, double round);
    Q_INVOKABLE static QString upsideDown(double width, double height);
    Q_INVOKABLE static QString rim(double width, double height, bool upsideDown);
};
