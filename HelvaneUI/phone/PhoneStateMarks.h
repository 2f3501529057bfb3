#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/phone/StateTrailing.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state marks for QML: `mark: PhoneStateMarks.of(agent.state,
// Environment.palette)`, the state by its wire name.
class PhoneStateMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A name no state has gives no mark and no label.
    Q_INVOKABLE static StateTrailing of(const QString& state, const Palette& palette);
};
