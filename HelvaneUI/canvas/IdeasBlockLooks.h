#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the ideas block's notes for `IdeasBlock.qml`.
class IdeasBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(int staticRow READ staticRow CONSTANT)
    Q_PROPERTY(int firstDelay READ firstDelay CONSTANT)
    Q_PROPERTY(int nextDelay READ nextDelay CONSTANT)
    Q_PROPERTY(Motion entrance READ entrance CONSTANT)
    Q_PROPERTY(Motion hover READ hover CONSTANT)
    Q_PROPERTY(double hiddenScale READ hiddenScale CONSTANT)
    Q_PROPERTY(double hiddenDrop READ hiddenDrop CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double stackSpacing READ stackSpacing CONSTANT)
    Q_PROPERTY(double leastHeight READ leastHeight CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double tapeWidth READ tapeWidth CONSTANT)
    Q_PROPERTY(double tapeHeight READ tapeHeight CONSTANT)
    Q_PROPERTY(double tapeTop READ tapeTop CONSTANT)
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(double dotSpacing READ dotSpacing CONSTANT)
    Q_PROPERTY(int detailLines READ detailLines CONSTANT)
    Q_PROPERTY(QFont tagFont READ tagFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont detailFont READ detailFont CONSTANT)
    Q_PROPERTY(QFont developFont READ developFont CONSTANT)
    Q_PROPERTY(double developArrowSize READ developArrowSize CONSTANT)
    Q_PROPERTY(QString developLabel READ developLabel CONSTANT)

public:
    using QObject::QObject;

    static double spacing();
    static int staticRow();
    static int firstDelay();
    static int nextDelay();
    static Motion entrance();
    static Motion hover();
    static double hiddenScale() { return 0.82; }
    static double hiddenDrop() { return -10; }
    static double padding() { return 11; }
    static double stackSpacing() { return 5; }
    static double leastHeight() { return 96; }
    static double radius() { return 12; }
    static double borderWidth() { return 0.8; }
    static double tapeWidth() { return 26; }
    static double tapeHeight() { return 3; }
    static double tapeTop() { return 4; }
    static double dotSize() { return 4; }
    static double dotSpacing() { return 2; }
    static int detailLines() { return 4; }
    static QFont tagFont();
    static QFont titleFont();
    static QFont detailFont();
    static QFont developFont();
    static double developArrowSize() { return 8.5; }
    static QString developLabel();

    // [{tint, fillTop, fillBottom, tape, tilt, hiddenTurn, title, hasTag,
    // tag, dots: [colour], hasDetail, detail, developText}] of an ideas
    // block; none for any other block.
    Q_INVOKABLE static QVariantList notes(const CanvasBlockValue& block);
    // {turn, scale, border, developOpacity, shadow, shadowRadius,
    // shadowOffset} of a note tinted `tint`, resting at `tilt`.
    Q_INVOKABLE static QVariantMap hoverLook(bool hover, double tilt, const QColor& tint);
    // The notes' rows: [[{index, width}]], as many columns as fit `width`
    // live, rows of three sharing the width in a still picture.
    Q_INVOKABLE static QVariantList rows(int count, double width, bool isStatic);
};
