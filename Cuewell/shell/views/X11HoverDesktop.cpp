/*
 * Passes a desktop watch's pointer, click and screen signals to a HoverOpen. The hover object is
 * the context of each connection, so they end with it and the captured reference isn't used
 * afterwards.
 */
#include "Cuewell/shell/views/X11HoverDesktop.h"

#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/shell/HoverOpen.h"

QPointF X11HoverDesktop::pointer() const {
    return platform::DesktopWatch::pointer();
}

QList<PanelScreen> X11HoverDesktop::screens() const {
    return NotchPanel::screensOf(defaults_);
}

void X11HoverDesktop::watch(HoverOpen& hover) {
    QObject::connect(&watch_, &platform::DesktopWatch::pointerMoved, &hover, [&hover] { hover.moved(); });
    QObject::connect(&watch_, &platform::DesktopWatch::leftPressed, &hover, &HoverOpen::pressed);
    QObject::connect(&watch_, &platform::DesktopWatch::screensChanged, &hover, &HoverOpen::screensChanged);
    watch_.start();
}
