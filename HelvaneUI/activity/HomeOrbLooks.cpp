/*
 * Takes the frame's measures from `homeorb::frame`, so QML and C++ share them.
 */
#include "HelvaneUI/activity/HomeOrbLooks.h"

#include "HelvaneUI/activity/HomeOrbLook.h"

double HomeOrbLooks::frameWidth() {
    return homeorb::frame.width();
}

double HomeOrbLooks::frameHeight() {
    return homeorb::frame.height();
}
