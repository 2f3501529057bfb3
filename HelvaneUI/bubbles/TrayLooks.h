/*
 * Holds the fixed look of a file tile, with QML reading the private fields directly as properties.
 * They are CONSTANT and have no change signal, so the fields must keep their initial values.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours and sizes of the tray's file tiles.
class TrayLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor tileFill MEMBER tileFill_ CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize_ CONSTANT)
    Q_PROPERTY(QColor symbolColor MEMBER symbolColor_ CONSTANT)

public:
    explicit TrayLooks(QObject* parent = nullptr) : QObject(parent) {}

private:
    // An opaque dark grey, about 41 of 255 in each channel.
    QColor tileFill_ = QColor::fromRgbF(0.16F, 0.16F, 0.16F, 1);
    double symbolSize_ = 12;
    QColor symbolColor_ = QColor::fromRgbF(1, 1, 1, 0.75F);
};
