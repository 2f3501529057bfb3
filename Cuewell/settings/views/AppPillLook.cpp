#include "Cuewell/settings/views/AppPillLook.h"

AppPillLook AppPillLook::of(const QColor& color) {
    AppPillLook look;
    look.color = color;
    look.fill = color;
    look.fill.setAlphaF(0.12f);
    return look;
}
