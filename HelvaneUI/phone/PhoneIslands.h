#pragma once

#include "HelvaneUI/phone/PhoneIsland.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The islands for QML: `island: PhoneIslands.live("claude", "2 working")`.
class PhoneIslands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static PhoneIsland idle();
    // A provider by its raw value; a value no provider has shows the
    // "custom" mark.
    Q_INVOKABLE static PhoneIsland live(const QString& provider, const QString& text);
    Q_INVOKABLE static PhoneIsland alert(const QString& text);
};
