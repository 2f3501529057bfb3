#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The logic of the small live marks, for their QML files.
class LiveMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pulsePeriodMs READ pulsePeriodMs CONSTANT)
    Q_PROPERTY(QColor dotHighlight READ dotHighlight CONSTANT)

public:
    using QObject::QObject;

    static double pulsePeriodMs();
    // The small light on a dot's upper left.
    static QColor dotHighlight();
    Q_INVOKABLE static bool dotAnimates(bool active, bool reduceMotion, bool isStaticRender);
    Q_INVOKABLE static double dotPhase(bool hasMotionClock, double motionClock, bool animates, double pulse);
    Q_INVOKABLE static double pulseAt(double seconds);
    Q_INVOKABLE static double ringScale(double phase);
    Q_INVOKABLE static double ringOpacity(double phase);

    // {line, fill: SVG path data; hasEndDot; endX; endY}. Values are numbers
    // or null (a gap).
    Q_INVOKABLE static QVariantMap sparkline(const QVariantList& values, double width, double height);
    // {ratio, color, accessibleLabel, text}
    Q_INVOKABLE static QVariantMap checkRing(int passed, int total);
    // [{count, text, label, color, live}]
    Q_INVOKABLE static QVariantList countItems(qint64 working, qint64 ready, qint64 needsYou, const Palette& palette);
};
