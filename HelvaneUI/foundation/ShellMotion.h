/*
 * Offers one set of animations to QML as singleton properties and to C++ as static functions that
 * need no instance. The properties are CONSTANT and have no change signal, so the functions must
 * keep returning the same values for as long as bindings may hold them.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shared animations with which notch panels open, close, fade and move.
class ShellMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Motion curve READ curve CONSTANT)
    Q_PROPERTY(Motion open READ open CONSTANT)
    Q_PROPERTY(Motion close READ close CONSTANT)
    Q_PROPERTY(Motion content READ content CONSTANT)
    Q_PROPERTY(Motion canvas READ canvas CONSTANT)
    Q_PROPERTY(Motion dock READ dock CONSTANT)
    Q_PROPERTY(Motion fadeOut READ fadeOut CONSTANT)

public:
    using QObject::QObject;

    static Motion curve();
    static Motion open();
    static Motion close();
    static Motion content();
    static Motion canvas();
    static Motion dock();
    static Motion fadeOut();
};
