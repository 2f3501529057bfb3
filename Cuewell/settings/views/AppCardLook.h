#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The card that holds a group of settings or facts, plain or highlighted.
class AppCardLook {
    Q_GADGET
    QML_VALUE_TYPE(appcardlook)
    Q_PROPERTY(double padding MEMBER padding)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor stroke MEMBER stroke)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth)

public:
    double padding = 16;
    double radius = 14;
    QColor fill;
    QColor stroke;
    double strokeWidth = 1;

    static AppCardLook of(bool highlighted);

    bool operator==(const AppCardLook&) const = default;
};
