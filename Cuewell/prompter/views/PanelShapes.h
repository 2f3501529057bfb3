#pragma once

#include <QObject>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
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
    // The line the drop highlight follows in a panel of `size`: the outline
    // (on the island, or with a side cut away) or the notch rim, as the
    // panel's frame look (`PanelFrame::toVariant`) says.
    Q_INVOKABLE static QString drop(double width, double height, const QVariantMap& frame);
    static QPainterPath dropPath(QSizeF size, const QVariantMap& frame);
};
