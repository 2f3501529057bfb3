#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/ResultActionsValue.h"
#include "HelvaneUI/results/ResultPayloadValue.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the typed result views and the technical details for their
// QML files, built afresh from the payload and the window's palette.
class ResultViewLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The space between the children of the sideways row.
    Q_PROPERTY(double sidewaysSpacing READ sidewaysSpacing CONSTANT)

public:
    using QObject::QObject;

    static double sidewaysSpacing();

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
    // Where the sideways row comes to rest after a drag or a flick ends at
    // x, and after a wheel turn of `delta` (down the page is negative and
    // moves forward; 0 stays) from the rest at x, on the leading edge of
    // one of `row`'s children.
    Q_INVOKABLE static double restingX(QQuickItem* row, double x, double limit);
    Q_INVOKABLE static double wheelX(QQuickItem* row, double x, double limit, int delta);
    Q_INVOKABLE static QVariantMap plan(const ResultPayloadValue& payload, const Palette& palette);
    Q_INVOKABLE static QVariantMap drafts(const ResultPayloadValue& payload, const Palette& palette);
    // The approval card, its buttons enabled by the callbacks `actions` holds.
    Q_INVOKABLE static QVariantMap approval(const ResultPayloadValue& payload, const ResultActionsValue& actions,
                                            const Palette& palette);
    // The widget tree renderer's badge spacing and fallback card, and the
    // texts and notes of its nodes.
    Q_INVOKABLE static QVariantMap widgetTree(const Palette& palette);
    Q_INVOKABLE static QVariantMap widgetNode(const Palette& palette);
    Q_INVOKABLE static QVariantMap diagnostics(const ResultPayloadValue& payload, bool open, const Palette& palette);
};
