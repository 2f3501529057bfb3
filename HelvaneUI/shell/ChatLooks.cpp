#include "HelvaneUI/shell/ChatLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ShellMotion.h"

QFont ChatLooks::noteFont() {
    return Fonts::font(12.5, QFont::Normal);
}

QFont ChatLooks::earlierFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QColor ChatLooks::capsuleFill() {
    return QColor::fromRgbF(1, 1, 1, 0.06f);
}

QFont ChatLooks::chipFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont ChatLooks::pillFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QColor ChatLooks::pillFill() {
    return QColor::fromRgbF(0.2f, 0.2f, 0.2f);
}

QColor ChatLooks::pillShadow() {
    return QColor::fromRgbF(0, 0, 0, 0.4f);
}

Motion ChatLooks::canvasMotion() {
    return ShellMotion::canvas();
}
