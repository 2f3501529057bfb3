#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The voice bars' look: four green capsules beside the introduction's Skip
// that move while a word is being spoken and rest low otherwise.
class VoiceBarsLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(double barWidth MEMBER barWidth CONSTANT)
    Q_PROPERTY(double gap MEMBER gap CONSTANT)
    Q_PROPERTY(double frameWidth MEMBER frameWidth CONSTANT)
    Q_PROPERTY(double frameHeight MEMBER frameHeight CONSTANT)
    Q_PROPERTY(int redrawEvery MEMBER redrawEvery CONSTANT)
    Q_PROPERTY(Motion change READ change CONSTANT)

public:
    using QObject::QObject;

    static constexpr int count = 4;
    static constexpr double barWidth = 2.5;
    static constexpr double gap = 2;
    static constexpr double frameWidth = 18;
    static constexpr double frameHeight = 16;
    // At most 30 redraws a second.
    static constexpr int redrawEvery = 33;

    // Bar `index`'s height in points at `seconds` on the wall clock.
    Q_INVOKABLE static double height(int index, double seconds, bool active);
    Q_INVOKABLE static QColor ink(bool active);
    // The wall clock in seconds, for the bars' time.
    Q_INVOKABLE static double now();
    static Motion change() { return Motion::easeOut(0.1); }
};
