#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The looks of the view of one local picture file for `CachedThumb.qml`.
class CachedThumbLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor placeholderFill READ placeholderFill CONSTANT)
    Q_PROPERTY(Motion arrival READ arrival CONSTANT)

public:
    using QObject::QObject;

    // The faint face while the picture loads.
    static QColor placeholderFill() { return QColor::fromRgbF(1, 1, 1, 0.05F); }
    // How a decoded picture, or the caller's view for a file that gave none,
    // comes in.
    static Motion arrival() { return Motion::easeOut(0.18); }
};
