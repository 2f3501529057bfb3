#pragma once

#include "Cuewell/prompter/PanelScreen.h"

#include <QList>
#include <QPointF>

class HoverOpen;

// What hover-open needs of the desktop: the global pointer and the screens
// (y down), and reports of pointer moves, left clicks in the program's own
// windows and screen changes. The program's desktop watches the X server;
// tests hand in their own.
class HoverDesktop {
public:
    virtual ~HoverDesktop() = default;

    virtual QPointF pointer() const = 0;
    virtual QList<PanelScreen> screens() const = 0;
    // Starts reporting to `hover` (its moved(), pressed() and
    // screensChanged()); called once.
    virtual void watch(HoverOpen& hover) = 0;
};
