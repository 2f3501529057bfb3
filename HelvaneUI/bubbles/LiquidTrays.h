#pragma once

#include "HelvaneUI/bubbles/LiquidGeometry.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// What the bubbles that grow on the liquid neck (the file tray and the work
// bubble) ask of it each frame: the geometry of their three progress
// values, the panel height they share, and when their face and panel show
// and take presses. The face fades in over the last 45 % of the appearing
// and out as the panel opens, and takes presses only while the panel is
// less than half open; the panel fades in from 45 % open and takes presses
// only once it is more than half open, so at exactly half neither does.
class LiquidTrays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY panelHeightChanged)
    Q_PROPERTY(double canvasWidth READ canvasWidth CONSTANT)
    Q_PROPERTY(double canvasHeight READ canvasHeight CONSTANT)
    // A length published for hosts (TrayBubble::neck).
    Q_PROPERTY(double neck READ neck CONSTANT)
    Q_PROPERTY(QColor bodyColor READ bodyColor CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(QColor glowColor READ glowColor CONSTANT)
    Q_PROPERTY(double shadowBlur READ shadowBlur CONSTANT)
    Q_PROPERTY(double shadowDrop READ shadowDrop CONSTANT)
    Q_PROPERTY(double rimLine READ rimLine CONSTANT)
    Q_PROPERTY(QColor rimBottom READ rimBottom CONSTANT)
    Q_PROPERTY(QColor sheen READ sheen CONSTANT)
    Q_PROPERTY(QColor sheenEnd READ sheenEnd CONSTANT)

public:
    explicit LiquidTrays(QObject* parent = nullptr);

    static double panelHeight();
    static double canvasWidth();
    static double canvasHeight();
    static double neck();
    static QColor bodyColor() { return Qt::black; }
    static QColor shadowColor() { return Qt::black; }
    static QColor glowColor() { return Qt::white; }
    static double shadowBlur() { return 10; }
    static double shadowDrop() { return 4; }
    static double rimLine() { return 1; }
    static QColor rimBottom();
    static QColor sheen();
    static QColor sheenEnd();
    // The rim's top brightens while a drag hovers.
    Q_INVOKABLE static QColor rimTop(double targeted);

    // `panelHeight` is passed so that a binding that asks again follows
    // the shared height as it changes.
    Q_INVOKABLE static LiquidGeometry geometry(double appear, double open, double targeted, double panelHeight);
    Q_INVOKABLE static double faceOpacity(double appear, double open);
    Q_INVOKABLE static bool faceTakesPresses(double open);
    Q_INVOKABLE static double panelOpacity(double open);
    Q_INVOKABLE static bool panelTakesPresses(double open);
    // The panel's frame: 236 wide, the shared height, from (33, 39).
    Q_INVOKABLE static QRectF panelFrame(double panelHeight);

signals:
    void panelHeightChanged();
};
