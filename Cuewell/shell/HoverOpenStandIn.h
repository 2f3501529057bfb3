#pragma once

#include "Platform/defaults/Defaults.h"

// Stands in for opening the prompter when the pointer rests on the notch
// until that is built: it keeps the switch and the two marks the launch
// sets, but watches no pointer.
class HoverOpenStandIn {
public:
    explicit HoverOpenStandIn(platform::Defaults& defaults) : defaults_(defaults) {}

    // "cuewell.hoverOpen" when stored as a Boolean, else true; read afresh
    // each time.
    bool enabled() const;
    void start() { started_ = true; }
    bool started() const { return started_; }

    // The prompter counts as opened by hover.
    bool openedByHover = false;
    // The user clicked into the prompter since it opened.
    bool touched = false;

private:
    platform::Defaults& defaults_;
    bool started_ = false;
};
