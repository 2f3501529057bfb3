#pragma once

#include "Cuewell/shell/HoverDesktop.h"
#include "Platform/desktop/DesktopWatch.h"

namespace platform {
class Defaults;
}

// Hover-open's desktop on the X server: the pointer read on the desktop
// watch's timer, the screens as the prompter's panel sees them, and the
// left clicks in the program's windows. GUI thread only.
class X11HoverDesktop : public HoverDesktop {
public:
    explicit X11HoverDesktop(const platform::Defaults& defaults) : defaults_(defaults) {}

    QPointF pointer() const override;
    QList<PanelScreen> screens() const override;
    void watch(HoverOpen& hover) override;

private:
    const platform::Defaults& defaults_;
    platform::DesktopWatch watch_;
};
