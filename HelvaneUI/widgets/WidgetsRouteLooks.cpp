#include "HelvaneUI/widgets/WidgetsRouteLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

QFont WidgetsRouteLooks::pillFont() {
    return Fonts::font(12, QFont::Medium);
}

QColor WidgetsRouteLooks::currentFill() {
    return lookcolour::white(1);
}

QColor WidgetsRouteLooks::currentLabel() {
    return QColor(Qt::black);
}

QColor WidgetsRouteLooks::otherFill() {
    return lookcolour::white(0.08);
}

QFont WidgetsRouteLooks::emptyTitleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont WidgetsRouteLooks::emptyHintFont() {
    return Fonts::font(12);
}
