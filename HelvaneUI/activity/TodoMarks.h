#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The finished to-do's two marks for their QML files: the tick, a ring that
// gives way to a green disc with a black tick and a glow, and the strike, a
// hairline drawn across the title from its leading edge. Each plays once
// when shown, the strike after the tick; a static render shows them done.
class TodoMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double tickSize READ tickSize CONSTANT)
    Q_PROPERTY(double ringWidth READ ringWidth CONSTANT)
    Q_PROPERTY(double markSize READ markSize CONSTANT)
    Q_PROPERTY(double markLineWidth READ markLineWidth CONSTANT)
    Q_PROPERTY(double strikeHeight READ strikeHeight CONSTANT)
    Q_PROPERTY(Motion tickMotion READ tickMotion CONSTANT)
    Q_PROPERTY(Motion strikeMotion READ strikeMotion CONSTANT)

public:
    using QObject::QObject;

    static double tickSize() { return 15; }
    static double ringWidth() { return 1.3; }
    // The tick glyph at 8.5 points, its strokes thickened to a heavy weight.
    static double markSize() { return 8.5; }
    static double markLineWidth() { return 1.5; }
    static double strikeHeight() { return 1.2; }
    // A bouncy spring after 0.55 s; a 0.35-second ease-out after 0.95 s.
    static Motion tickMotion();
    static Motion strikeMotion();

    // The tick's layers at a progress from undone (0) to done (1), which
    // the spring carries past 1 and back: {ringOpacity, discScale,
    // discOpacity, markScale, markOpacity, glowOpacity, glowRadius}.
    Q_INVOKABLE static QVariantMap tick(double progress);
    // The tick's glow: the palette's success colour at the layer's opacity.
    Q_INVOKABLE static QColor glow(const QColor& success, double opacity);
    // The strike's width in a container W wide: none undone, W done.
    Q_INVOKABLE static double strikeWidth(double progress, double width);
};
