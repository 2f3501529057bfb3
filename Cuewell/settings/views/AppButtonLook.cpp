#include "Cuewell/settings/views/AppButtonLook.h"

#include "Cuewell/settings/views/Look.h"

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

}  // namespace

AppButtonLook AppButtonLook::of(AppButtonKinds::Style style, bool pressed, bool enabled) {
    AppButtonLook look;
    switch (style) {
    case AppButtonKinds::Style::Primary:
        look.fontSize = 13.5;
        look.fontWeight = 600;
        look.foreground = Look::window();
        look.paddingH = 20;
        look.height = 36;
        look.pearl = true;
        look.opacity = enabled ? 1 : 0.35;
        look.glow = withOpacity(QColor(200, 216, 246), enabled && !pressed ? 0.35 : 0);
        look.glowRadius = 8;
        look.scale = pressed ? 0.97 : 1;
        look.pressMotion = Motion::spring(0.2, 0.7);
        break;
    case AppButtonKinds::Style::Secondary:
        look.fontSize = 13;
        look.fontWeight = 500;
        look.foreground = Look::text();
        look.paddingH = 16;
        look.height = 32;
        look.fill = withOpacity(QColor(255, 255, 255), pressed ? 0.14 : 0.08);
        look.stroke = Look::stroke();
        look.strokeWidth = 1;
        break;
    case AppButtonKinds::Style::Link:
        look.fontSize = 12.5;
        look.fontWeight = 500;
        look.foreground = withOpacity(Look::soft(), pressed ? 0.6 : 1);
        break;
    }
    return look;
}
