/*
 * Gathers what QML needs to draw the liquid bubbles, without progress values of its own: sizes
 * come from TrayBubble, geometry from LiquidGeometry, and the fades and press rules from the
 * arguments passed in. Only the panel height can change, and its notifier is passed on as a signal
 * here.
 */
#include "HelvaneUI/bubbles/LiquidTrays.h"

#include "HelvaneUI/bubbles/TrayBubble.h"
#include "HelvaneUI/foundation/LookColour.h"

#include <algorithm>

LiquidTrays::LiquidTrays(QObject* parent) : QObject(parent) {
    connect(static_cast<TrayPanelHeightNotifier*>(&TrayBubble::panelHeightNotifier()),
            &TrayPanelHeightNotifier::changed, this, &LiquidTrays::panelHeightChanged);
}

double LiquidTrays::panelHeight() {
    return TrayBubble::panelHeight();
}

double LiquidTrays::canvasWidth() {
    return TrayBubble::size.width();
}

double LiquidTrays::canvasHeight() {
    return TrayBubble::size.height();
}

double LiquidTrays::neck() {
    return TrayBubble::neck;
}

LiquidGeometry LiquidTrays::geometry(double appear, double open, double targeted, double panelHeight) {
    return {appear, open, targeted, panelHeight};
}

// The two fades multiply: at appear 0.775 a closed bubble's face is at 0.5, and half open it is at
// 0.25.
double LiquidTrays::faceOpacity(double appear, double open) {
    return (1 - open) * std::max(0.0, (appear - 0.55) / 0.45);
}

bool LiquidTrays::faceTakesPresses(double open) {
    return open < 0.5;
}

// Stays at 0 up to 0.45, then rises evenly: 0.725 open gives 0.5.
double LiquidTrays::panelOpacity(double open) {
    return std::max(0.0, (open - 0.45) / 0.55);
}

bool LiquidTrays::panelTakesPresses(double open) {
    return open > 0.5;
}

QRectF LiquidTrays::panelFrame(double panelHeight) {
    return LiquidGeometry::panelOf(panelHeight);
}

QColor LiquidTrays::rimBottom() {
    return lookcolour::white(0.04);
}

QColor LiquidTrays::sheen() {
    return lookcolour::white(0.1);
}

QColor LiquidTrays::sheenEnd() {
    return lookcolour::white(0);
}

// Runs from 0.22 at rest to 0.62 under a drag; the clamp keeps the opacity valid if an animated
// value overshoots.
QColor LiquidTrays::rimTop(double targeted) {
    return lookcolour::white(std::clamp(0.22 + 0.4 * targeted, 0.0, 1.0));
}
