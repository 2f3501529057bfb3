#include "HelvaneUI/activity/MindMapLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QString MindMapLooks::stopSymbol() {
    return symbolName("stop.fill");
}

QString MindMapLooks::closeSymbol() {
    return symbolName("xmark");
}

QString MindMapLooks::doneStepSymbol() {
    return symbolName("checkmark");
}

QColor MindMapLooks::waitingStroke() {
    QColor colour = orange();
    colour.setAlphaF(0.4f);
    return colour;
}

QFont MindMapLooks::titleFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont MindMapLooks::subtitleFont() {
    return Fonts::font(10);
}

QFont MindMapLooks::symbolFont() {
    return Fonts::font(11);
}

QFont MindMapLooks::actionFont() {
    return Fonts::font(10, QFont::DemiBold);
}

QFont MindMapLooks::lineFont() {
    return Fonts::font(10);
}

QFont MindMapLooks::factFont() {
    return Fonts::font(10.5);
}

QFont MindMapLooks::numberFont() {
    return Fonts::tabular(10);
}

QFont MindMapLooks::stepFont() {
    return Fonts::font(10.5);
}

QFont MindMapLooks::currentStepFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont MindMapLooks::checkFont() {
    return Fonts::font(7, QFont::Bold);
}

QFont MindMapLooks::emptyFont() {
    return Fonts::font(12);
}

Motion MindMapLooks::select() {
    return Motion::spring(0.34, 0.86);
}

Motion MindMapLooks::close() {
    return Motion::easeOut(0.2);
}

QString MindMapLooks::actionHelp(const QString& action) {
    if (action == u"Stop") {
        return QStringLiteral("Stop this work now");
    }
    return action.isEmpty() ? QString() : QStringLiteral("Cancel this goal and stop what runs for it");
}

QString MindMapLooks::actionSymbol(const QString& action) {
    return action == u"Stop" ? stopSymbol() : closeSymbol();
}

QString MindMapLooks::laneSymbol(int lane) {
    switch (lane) {
    case 0:
        return symbolName("folder");
    case 1:
        return symbolName("flag");
    default:
        return symbolName("doc.text");
    }
}
