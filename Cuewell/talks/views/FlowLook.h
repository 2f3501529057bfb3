#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks and texts of the flow editor's rows, heads and rehearsal
// line: the card of a line, the chip of a piece, the meter's motion, every
// label and tooltip.
class FlowLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(int meterMilliseconds READ meterDuration CONSTANT)

public:
    using QObject::QObject;

    // The meter follows the level with an ease-out this long.
    static constexpr int meterMilliseconds = 100;
    static int meterDuration() { return meterMilliseconds; }

    static QVariantMap texts();
    // A line's card: "fill" and "stroke" opacities of white.
    Q_INVOKABLE static QVariantMap card(bool current);
    // A piece's chip, strong or quiet: "color", "fill" (white's opacity).
    Q_INVOKABLE static QVariantMap chip(bool strong);
};
