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

QVariantMap WorkLook::litMark() {
    const double box = litMarkWidth * 24 / 15;
    return {{QStringLiteral("width"), litMarkWidth},
            {QStringLiteral("height"), box * 10 / 24},
            {QStringLiteral("box"), box},
            {QStringLiteral("lineWidth"), litMarkLineWidth}};
}

Motion WorkLook::tap() {
    return Motion::easeOut(0.16);
}
