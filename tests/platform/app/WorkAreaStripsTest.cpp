// The strips the program's windows reserve, told apart in a work area that
// follows them late or early.

#include "Platform/app/WorkAreaStrips.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::WorkAreaStrips;

// What a window reserves, or a work area the window manager shows and
// whether it begins below a strip of the program's.
struct Step {
    const char* name;
    const int* window;
    std::optional<int> reserved;
    int workAreaTop;
    bool ownStrip;
};

void follow(const std::initializer_list<Step>& steps) {
    WorkAreaStrips strips;
    for (const Step& step : steps) {
        if (step.window) {
            strips.reserve(step.window, step.reserved);
        } else {
            EXPECT_EQ(strips.shows(step.workAreaTop), step.ownStrip) << step.name;
        }
    }
}

// Two windows of the program, told apart by their addresses.
const int windows[2]{};
const int* const prompter = &windows[0];
const int* const tour = &windows[1];

// A strip dropped (its screen went) while the window manager still shows
// it, and shown again after the program placed the panel anew: neither is a
// bar, in whichever order the work area comes.
TEST(WorkAreaStrips, AStripDroppedIsStillTheProgramsUntilTheWorkAreaLeftIt) {
    follow({
        {"a bar before any strip", nullptr, {}, 27, false},
        {"", prompter, 299, 0, false},
        {"the work area has still to take the strip in", nullptr, {}, 27, false},
        {"and has taken it in", nullptr, {}, 299, true},
        {"", prompter, std::nullopt, 0, false},
        {"the strip dropped, the work area not told yet", nullptr, {}, 299, true},
        {"the work area told", nullptr, {}, 27, false},
        {"the strip it left is no longer the program's", nullptr, {}, 299, false},
    });
}

// A strip moved twice before the window manager came to it: each may still
// show until a later one has, and then the earlier ones are left behind.
TEST(WorkAreaStrips, AStripMovedIsForgottenOnceALaterOneShowed) {
    follow({
        {"", prompter, 272, 0, false},
        {"", prompter, 304, 0, false},
        {"", prompter, std::nullopt, 0, false},
        {"", prompter, 272, 0, false},
        {"the last strip", nullptr, {}, 272, true},
        {"a strip between", nullptr, {}, 304, false},
        {"", prompter, 512, 0, false},
        {"the earlier strip, not left yet", nullptr, {}, 272, true},
        {"the later one", nullptr, {}, 512, true},
        {"the earlier one, left behind", nullptr, {}, 272, false},
        {"a scaled screen's work area a pixel off", nullptr, {}, 513, true},
    });
}

// Two windows' strips: the work area begins below the deeper one, and shows
// nothing of the other, which it may show once the deeper one goes.
TEST(WorkAreaStrips, TheStripOfOneWindowHidesTheOthersWithoutForgettingIt) {
    follow({
        {"", prompter, 272, 0, false},
        {"", tour, 314, 0, false},
        {"the tour's strip, the deeper", nullptr, {}, 314, true},
        {"", prompter, std::nullopt, 0, false},
        {"", tour, std::nullopt, 0, false},
        {"the tour's strip left, the prompter's not yet", nullptr, {}, 272, true},
        {"both dropped", nullptr, {}, 0, false},
        {"neither strip is shown again", nullptr, {}, 272, false},
        {"", tour, 314, 0, false},
        {"a window shown again", nullptr, {}, 314, true},
    });
}

}  // namespace
