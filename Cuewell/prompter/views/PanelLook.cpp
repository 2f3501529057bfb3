/*
 * Passes on the accent from panelcolours and the motions from PanelFrame, so those values have one
 * source.
 */
#include "Cuewell/prompter/views/PanelLook.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/PanelFrame.h"

QColor PanelLook::accent() {
    return panelcolours::paleBlue();
}

QColor PanelLook::islandRim() {
    QColor colour = rim();
    // rim() returns a new colour each time, so this alpha leaves the plain rim opaque.
    colour.setAlphaF(PanelFrame::rimOpacityIsland);
    return colour;
}

Motion PanelLook::sizeMotion() {
    return PanelFrame::sizeMotion();
}

Motion PanelLook::contentIn() {
    return PanelFrame::contentIn();
}

Motion PanelLook::contentOut() {
    return PanelFrame::contentOut();
}
