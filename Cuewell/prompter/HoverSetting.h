#pragma once

#include <QString>

namespace platform {
class Defaults;
}

// The switch of opening the prompter by resting the pointer at the top
// centre of the screen: "cuewell.hoverOpen", on unless it holds false.
// Read afresh each time, so a change applies at once.
struct HoverSetting {
    static QString key();
    static bool enabled(const platform::Defaults& defaults);
    static void set(platform::Defaults& defaults, bool on);
};
