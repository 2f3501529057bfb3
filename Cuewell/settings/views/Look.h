#pragma once

#include "Cuewell/settings/views/AppButtonKinds.h"
#include "Cuewell/settings/views/AppButtonLook.h"
#include "Cuewell/settings/views/AppCardLook.h"
#include "Cuewell/settings/views/AppMarkLook.h"
#include "Cuewell/settings/views/AppPillLook.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The application's one fixed dark look: its colours (sRGB, the same in the
// desktop's light and dark schemes), the pearl gradient of primary controls
// and marks, the spring its screens move with, and the looks of its buttons,
// cards, pills and mark. Every constant is made once and shared.
class Look : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor window READ window CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor cardHi READ cardHi CONSTANT)
    Q_PROPERTY(QColor stroke READ stroke CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor soft READ soft CONSTANT)
    Q_PROPERTY(QColor faint READ faint CONSTANT)
    Q_PROPERTY(QColor good READ good CONSTANT)
    Q_PROPERTY(QColor warn READ warn CONSTANT)
    Q_PROPERTY(QColor bad READ bad CONSTANT)
    Q_PROPERTY(QColor pearlTop READ pearlTop CONSTANT)
    Q_PROPERTY(QColor pearlBottom READ pearlBottom CONSTANT)
    Q_PROPERTY(Motion spring READ spring CONSTANT)

public:
    using QObject::QObject;

    static QColor window();
    static QColor card();
    static QColor cardHi();
    static QColor stroke();
    static QColor text();
    static QColor soft();
    static QColor faint();
    static QColor good();
    static QColor warn();
    static QColor bad();
    // The pearl gradient runs from the top edge's centre to the bottom's.
    static QColor pearlTop();
    static QColor pearlBottom();
    static Motion spring();

    // The style as QML holds it, an AppButtonKinds.Style number.
    Q_INVOKABLE static AppButtonLook button(int style, bool pressed, bool enabled);
    Q_INVOKABLE static AppCardLook cardLook(bool highlighted);
    Q_INVOKABLE static AppPillLook pill(const QColor& color);
    Q_INVOKABLE static AppMarkLook mark(double side);
};
