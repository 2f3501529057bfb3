#include "Cuewell/settings/views/AppCardLook.h"

#include "Cuewell/settings/views/Look.h"

AppCardLook AppCardLook::of(bool highlighted) {
    AppCardLook look;
    look.fill = highlighted ? Look::cardHi() : Look::card();
    if (highlighted) {
        look.stroke = QColor(255, 255, 255);
        look.stroke.setAlphaF(0.16f);
    } else {
        look.stroke = Look::stroke();
    }
    return look;
}
