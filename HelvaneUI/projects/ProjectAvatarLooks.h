/*
 * Gathers the avatar's fixed look values in a QML singleton. Plain members back the strokes,
 * colours, scales and shadow, while static functions give the motions, symbol and texts. As the
 * properties are CONSTANT, bindings are not told of a change, so nothing here may vary at run
 * time; what depends on a project or its size belongs in ProjectAvatarModel.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed parts of the project picture's look: its strokes, the badge,
// the drop ring and their motions, and the button's tooltip.
class ProjectAvatarLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double borderWidth MEMBER borderWidth_ CONSTANT)
    Q_PROPERTY(double ringWidth MEMBER ringWidth_ CONSTANT)
    Q_PROPERTY(QColor ringColor MEMBER ringColor_ CONSTANT)
    Q_PROPERTY(double targetedScale MEMBER targetedScale_ CONSTANT)
    Q_PROPERTY(QColor badgeFill MEMBER badgeFill_ CONSTANT)
    Q_PROPERTY(QColor badgeInk MEMBER badgeInk_ CONSTANT)
    Q_PROPERTY(QColor badgeShadow MEMBER badgeShadow_ CONSTANT)
    Q_PROPERTY(double badgeShadowBlur MEMBER badgeShadowBlur_ CONSTANT)
    Q_PROPERTY(double badgeShadowY MEMBER badgeShadowY_ CONSTANT)
    Q_PROPERTY(double badgeHiddenScale MEMBER badgeHiddenScale_ CONSTANT)
    Q_PROPERTY(QString badgeSymbol READ badgeSymbol CONSTANT)
    Q_PROPERTY(Motion targetMotion READ targetMotion CONSTANT)
    Q_PROPERTY(Motion badgeMotion READ badgeMotion CONSTANT)
    Q_PROPERTY(QString editHelp READ editHelp CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

public:
    explicit ProjectAvatarLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QString badgeSymbol();
    // Both motions share the first spring argument and differ only in the second, 0.75 here
    // against 0.8 for the badge.
    static Motion targetMotion() { return Motion::spring(0.25, 0.75); }
    static Motion badgeMotion() { return Motion::spring(0.25, 0.8); }
    static QString editHelp();
    static int tooltipDelay() { return 700; }

private:
    double borderWidth_ = 0.6;
    double ringWidth_ = 1.5;
    QColor ringColor_ = QColor::fromRgbF(1, 1, 1, 1);
    // A factor, not a length: 1.08 takes a side of 50 to 54.
    double targetedScale_ = 1.08;
    // Opaque white under opaque black ink, so the badge's contrast does not depend on the palette
    // or the picture behind it.
    QColor badgeFill_ = QColor::fromRgbF(1, 1, 1, 1);
    QColor badgeInk_ = QColor::fromRgbF(0, 0, 0, 1);
    QColor badgeShadow_ = QColor::fromRgbF(0, 0, 0, 0.35F);
    double badgeShadowBlur_ = 2;
    double badgeShadowY_ = 1;
    double badgeHiddenScale_ = 0.5;
};
