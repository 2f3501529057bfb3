#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the notch's mode surfaces and the reply preview for
// their QML files: the panel's outline and border band, its fill, glow,
// shadow and border colours, the ink of the arrival's check mark, the fonts
// by role, the neutral thumbnail hue, the unread dot, and the fixed texts.
class NotchLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Fonts by role: compactCounts, peekLine, headerTitle, headerSubtitle,
    // body, arrivalLine, arrivalTitle, arrivalPreview, readyCount,
    // sectionTitle, total, rowLine, rowSubtitle, more, planTitle, summary,
    // note, approved, mediaTitle, nowPlaying, source, emptyNote,
    // urgentTitle, urgentHeadline, urgentLock, previewHeader, calendar,
    // previewText, laneTitle, laneLine.
    Q_PROPERTY(QVariant fonts READ fontsValue CONSTANT)
    Q_PROPERTY(QVariant texts READ textsValue CONSTANT)
    Q_PROPERTY(QColor panelFill READ panelFill CONSTANT)
    Q_PROPERTY(QColor arrivalCheckInk READ arrivalCheckInk CONSTANT)
    Q_PROPERTY(QColor neutralHue READ neutralHue CONSTANT)
    Q_PROPERTY(QColor unreadDot READ unreadDot CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor borderBottom READ borderBottom CONSTANT)
    Q_PROPERTY(QColor laneConnector READ laneConnector CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double shadowRadius READ shadowRadius CONSTANT)
    Q_PROPERTY(double shadowOffset READ shadowOffset CONSTANT)

public:
    using QObject::QObject;

    // The panel's colours, for `NotchContentModel`'s `glow`.
    enum class Glow {
        Success,
        Warning,
        Warm
    };
    Q_ENUM(Glow)

    static QVariantMap fonts();
    static QVariantMap texts();
    // The two tables as QML reads them, by name.
    static QVariant fontsValue() { return fonts(); }
    static QVariant textsValue() { return texts(); }
    // The panel's black.
    static QColor panelFill() { return Qt::black; }
    // The check mark on the arrived result's green disc.
    static QColor arrivalCheckInk() { return Qt::black; }
    static QColor neutralHue();
    static QColor unreadDot();
    static QColor shadow();
    static QColor borderBottom();
    static QColor laneConnector();
    static double borderWidth() { return 0.75; }
    static double shadowRadius() { return 24; }
    static double shadowOffset() { return 12; }

    // The centre colour of the glow (13 % of the glow's colour).
    Q_INVOKABLE static QColor glowCentre(int glow, const Palette& palette);
    // The panel's outline as SVG path text: square top corners, bottom
    // corners of the radius, drawn with continuous curvature.
    Q_INVOKABLE static QString outline(double width, double height, double radius);
    // The band of the border drawn inside that outline, for the odd-even
    // fill rule.
    Q_INVOKABLE static QString borderBand(double width, double height, double radius, double lineWidth);
};
