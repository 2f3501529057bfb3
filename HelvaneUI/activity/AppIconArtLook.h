#pragma once

#include <QColor>
#include <QPointF>

// The measures of the application's icon picture at an edge of `size`:
// a dark rounded tile k = size · 824 / 1024 wide with a faint rim and a
// shadow, a soft white glow, and the orb's face looking up and right.
struct AppIconArtLook {
    double size = 0;
    double tile = 0;
    double cornerRadius = 0;
    double rim = 0;
    double tileShadowBlur = 0;
    double tileShadowDrop = 0;
    double glowWidth = 0;
    double glowBlur = 0;
    double face = 0;
    QPointF gaze;
    double faceShadowBlur = 0;
    double faceShadowDrop = 0;

    static AppIconArtLook of(double size);

    static QColor tileTop();
    static QColor tileBottom();
    static QColor rimTop();
    static QColor rimBottom();
    static QColor tileShadow();
    static QColor glow();
    static QColor faceShadow();

    bool operator==(const AppIconArtLook&) const = default;
};
