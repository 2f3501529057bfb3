#include "Cuewell/works/views/WorkLook.h"

#include "HelvaneUI/foundation/HexColor.h"

QColor WorkLook::boxFill() {
    return hexColor(0x000000, 0.35);
}

QColor WorkLook::rowFill() {
    return hexColor(0xFFFFFF, 0.045);
}

QColor WorkLook::unlitFill() {
    return hexColor(0xFFFFFF, 0.10);
}

QColor WorkLook::addFill() {
    return hexColor(0xFFFFFF, 0.06);
}

Motion WorkLook::tap() {
    return Motion::easeOut(0.16);
}
