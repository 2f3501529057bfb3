/*
 * Scales the measures of the icon picture from one edge length and supplies its fixed colours.
 */
#include "HelvaneUI/activity/AppIconArtLook.h"

AppIconArtLook AppIconArtLook::of(double size) {
    AppIconArtLook look;
    // The corner, glow width, face and gaze follow k; the rim, blurs and drops follow the full
    // edge. At 1024, k is 824 and the corner radius 185.4.
    const double k = size * 824 / 1024;
    look.size = size;
    look.tile = k;
    look.cornerRadius = 0.225 * k;
    look.rim = 0.004 * size;
    look.tileShadowBlur = 0.02 * size;
    look.tileShadowDrop = 0.012 * size;
    look.glowWidth = 0.74 * k;
    look.glowBlur = 0.05 * size;
    look.face = 0.56 * k;
    // Qt's y axis points down, so the negative value looks up.
    look.gaze = QPointF(0.012 * k, -0.004 * k);
    look.faceShadowBlur = 0.03 * size;
    look.faceShadowDrop = 0.02 * size;
    return look;
}

QColor AppIconArtLook::tileTop() {
    return QColor(36, 38, 45);
}

QColor AppIconArtLook::tileBottom() {
    return QColor(8, 9, 11);
}

QColor AppIconArtLook::rimTop() {
    return QColor::fromRgbF(1, 1, 1, 0.18f);
}

QColor AppIconArtLook::rimBottom() {
    return QColor::fromRgbF(1, 1, 1, 0.02f);
}

QColor AppIconArtLook::tileShadow() {
    return QColor::fromRgbF(0, 0, 0, 0.35f);
}

QColor AppIconArtLook::glow() {
    return QColor::fromRgbF(1, 1, 1, 0.1f);
}

QColor AppIconArtLook::faceShadow() {
    return QColor::fromRgbF(0, 0, 0, 0.45f);
}
