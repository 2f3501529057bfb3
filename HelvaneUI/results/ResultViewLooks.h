#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/ResultPayloadValue.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the typed result views and the technical details for their
// QML files, built afresh from the payload and the window's palette.
class ResultViewLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantMap metric(const ResultPayloadValue& payload, const Palette& palette);
    // The chart card's content at a width, its geometry included.
    Q_INVOKABLE static QVariantMap chart(const ResultPayloadValue& payload, double width, const Palette& palette);
    // The collaboration graph drawn in an area `width` wide.
    Q_INVOKABLE static QVariantMap graph(const ResultPayloadValue& payload, double width, const Palette& palette);
    Q_INVOKABLE static QVariantMap beforeAfter(const ResultPayloadValue& payload, const Palette& palette);
    // The comparison's split under the pointer, after a step of assistive
    // technology, and as spoken.
    Q_INVOKABLE static double splitAt(double x, double width);
    Q_INVOKABLE static double stepped(double split, bool increase);
    Q_INVOKABLE static QString spokenSplit(double split);
    Q_INVOKABLE static QVariantMap diagnostics(const ResultPayloadValue& payload, bool open, const Palette& palette);
};
