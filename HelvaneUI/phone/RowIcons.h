#pragma once

#include "HelvaneUI/phone/RowIcon.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The row icons for QML: `icon: RowIcons.initial(member.name)`.
class RowIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A provider by its raw value; a value no provider has draws the
    // "custom" provider's tile.
    Q_INVOKABLE static RowIcon provider(const QString& kind);
    // A mark of the brand registry; an id it does not hold draws the
    // "custom" mark.
    Q_INVOKABLE static RowIcon brand(const QString& id);
    Q_INVOKABLE static RowIcon symbol(const QString& name);
    Q_INVOKABLE static RowIcon glyph(const QString& text);
    Q_INVOKABLE static RowIcon initial(const QString& name);
    Q_INVOKABLE static RowIcon none();
};
