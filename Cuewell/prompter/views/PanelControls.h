#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the panel's small controls, drawn in its dark style: the
// capsule chip, the two-choice switch with its sliding pill, and the
// microphone meter of five bars.
class PanelControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int barCount MEMBER barCount CONSTANT)
    Q_PROPERTY(double meterWidth MEMBER meterWidth CONSTANT)
    Q_PROPERTY(double meterHeight MEMBER meterHeight CONSTANT)
    Q_PROPERTY(double barWidth MEMBER barWidth CONSTANT)
    Q_PROPERTY(double barSpacing MEMBER barSpacing CONSTANT)
    Q_PROPERTY(double micSymbolSize MEMBER micSymbolSize CONSTANT)
    Q_PROPERTY(QColor micOffColour READ micOffColour CONSTANT)
    Q_PROPERTY(Motion chipMotion READ chipMotion CONSTANT)
    Q_PROPERTY(Motion pillMotion READ pillMotion CONSTANT)

public:
    using QObject::QObject;

    // One bar of the meter.
    struct Bar {
        bool lit = false;
        double height = 3;
        QColor colour;
        bool operator==(const Bar&) const = default;
    };

    static constexpr int barCount = 5;
    static constexpr double meterWidth = 20;
    static constexpr double meterHeight = 14;
    static constexpr double barWidth = 2.5;
    static constexpr double barSpacing = 1.5;
    static constexpr double unlitHeight = 3;
    static constexpr double micSymbolSize = 9.5;

    // Bar i is lit when the level passes i/5 and grows with the level above
    // that to its full height 2i + 8; unlit bars are 3 points high.
    static QList<Bar> levelBars(double level, bool voice);
    // Bar `index` alone: the meter binds each bar to the eased level, so
    // its bars stay built while the level moves.
    Q_INVOKABLE static QVariantMap bar(int index, double level, bool voice);

    // A chip's look: `on` draws it lit, `bare` shows its symbol only,
    // `fixedWidth` drops its side padding.
    Q_INVOKABLE static QVariantMap chip(bool on, bool bare, bool fixedWidth);
    // One half of the two-choice switch, and the switch's track.
    Q_INVOKABLE static QVariantMap segment(bool on);
    Q_INVOKABLE static QVariantMap segmentedTrack();

    static QColor micOffColour();
    static Motion chipMotion() { return Motion::easeOut(0.15); }
    static Motion pillMotion() { return Motion::spring(0.32, 1); }
};
