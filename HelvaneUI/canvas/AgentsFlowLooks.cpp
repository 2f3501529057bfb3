/*
 * Builds the block's fonts, colours and motion on request from literal values. The fills are white
 * at different opacities, so they lighten whatever lies behind them, and a higher alpha stands out
 * more.
 */
#include "AgentsFlowLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QString AgentsFlowLooks::emptyText() {
    return QStringLiteral("No projects yet. Import one and its agents appear here.");
}

QString AgentsFlowLooks::idleText() {
    return QStringLiteral("Idle");
}

QFont AgentsFlowLooks::emptyFont() {
    return Fonts::font(12);
}

QFont AgentsFlowLooks::idleFont() {
    return Fonts::font(11);
}

QFont AgentsFlowLooks::titleFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont AgentsFlowLooks::lineFont() {
    return Fonts::font(10);
}

QFont AgentsFlowLooks::nameFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QColor AgentsFlowLooks::workingBlue() {
    return QColor::fromRgb(110, 168, 254);
}

QColor AgentsFlowLooks::activeCardFill() {
    return QColor::fromRgbF(1, 1, 1, 0.08f);
}

QColor AgentsFlowLooks::cardFill() {
    return QColor::fromRgbF(1, 1, 1, 0.05f);
}

QColor AgentsFlowLooks::activeBorder() {
    // Derived from workingBlue(), so the border follows a change of that colour; only the alpha of
    // this local copy is lowered to 45 %.
    QColor blue = workingBlue();
    blue.setAlphaF(0.45f);
    return blue;
}

QColor AgentsFlowLooks::trackFill() {
    return QColor::fromRgbF(1, 1, 1, 0.16f);
}

QColor AgentsFlowLooks::pillFill() {
    return QColor::fromRgbF(1, 1, 1, 0.10f);
}

Motion AgentsFlowLooks::trackMotion() {
    Motion motion = Motion::easeOut(0.7);
    // The delay comes on top of the 0.7 s, so the motion ends 850 ms after it starts.
    motion.delayMs = 150;
    return motion;
}
