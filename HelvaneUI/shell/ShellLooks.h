#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the notch shell's views for their QML files: the
// outline's black fill and the gradient of its edge, the fonts by role,
// the goal chip's colours, the glance's "Open" pill and thumbnail hue, and
// the geometry of the rows.
class ShellLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Fonts by role: note, hintCheck, hintCount, hintText, countsLabel,
    // hand, handCount, readyCheck, chipFlag, chipTitle, chipSteps,
    // chipElapsed, glanceHeading, glanceLine, openPill, liveCheck,
    // liveTitle, liveSummary, catalogueTitle, catalogueSummary, pageTitle.
    Q_PROPERTY(QVariant fonts READ fontsValue CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor edgeBottom READ edgeBottom CONSTANT)
    Q_PROPERTY(double edgeWidth READ edgeWidth CONSTANT)
    Q_PROPERTY(double shoulder READ shoulder CONSTANT)
    Q_PROPERTY(double corner READ corner CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double dockGap READ dockGap CONSTANT)
    Q_PROPERTY(double dockHeight READ dockHeight CONSTANT)
    Q_PROPERTY(QColor silent READ silent CONSTANT)
    Q_PROPERTY(QColor goalGreen READ goalGreen CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QColor pillInk READ pillInk CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(QColor thumbHue READ thumbHue CONSTANT)
    Q_PROPERTY(double chipTitleWidth READ chipTitleWidth CONSTANT)
    Q_PROPERTY(double barsLevel READ barsLevel CONSTANT)
    // The glance and the band's content fade in and out over this.
    Q_PROPERTY(Motion fade READ fade CONSTANT)
    // The hint's row follows a change of the results-back count over this.
    Q_PROPERTY(Motion hint READ hint CONSTANT)

public:
    using QObject::QObject;

    static QVariantMap fonts();
    static QVariant fontsValue() { return fonts(); }
    static QColor fill() { return Qt::black; }
    static QColor edgeBottom();
    static double edgeWidth() { return 0.75; }
    static double shoulder();
    static double corner();
    // Horizontal padding of the content inside the outline.
    static double padding() { return 14; }
    static double dockGap();
    static double dockHeight();
    static QColor silent();
    static QColor goalGreen();
    static QColor chipFill();
    static QColor pillInk();
    static QColor pillFill();
    static QColor thumbHue();
    static double chipTitleWidth() { return 170; }
    static double barsLevel() { return 0.55; }
    static Motion fade() { return Motion::easeOut(0.14); }
    static Motion hint() { return Motion::easeOut(0.2); }

    // The band that the outline's edge is drawn in, as SVG path text for a
    // fill: the outline of a size stroked at the edge's width.
    Q_INVOKABLE static QString edge(double width, double height);
};
