// The stage window's keys and the names of a computer's own panels.

#include "Platform/app/StageWindow.h"
#include "Platform/app/KeyRepeat.h"
#include "Platform/app/ScreenInfo.h"

#include <gtest/gtest.h>

namespace {

using platform::StageWindow;
using Press = StageWindow::Press;

struct StageKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    Press press;
};

TEST(StageWindowTest, KeysStepThroughTheTalkAndHeldKeysAdvanceOnce) {
    const QList<StageKey> keys = {
        {Qt::Key_Return, Qt::NoModifier, false, Press::next},
        {Qt::Key_Space, Qt::NoModifier, false, Press::next},
        {Qt::Key_PageDown, Qt::NoModifier, false, Press::next},
        {Qt::Key_Right, Qt::NoModifier, false, Press::next},
        {Qt::Key_Down, Qt::NoModifier, false, Press::next},
        {Qt::Key_Backspace, Qt::NoModifier, false, Press::back},
        {Qt::Key_PageUp, Qt::NoModifier, false, Press::back},
        {Qt::Key_Left, Qt::NoModifier, false, Press::back},
        {Qt::Key_Up, Qt::NoModifier, false, Press::back},
        {Qt::Key_Escape, Qt::NoModifier, false, Press::end},
        // Held down: the repeats are taken and do nothing.
        {Qt::Key_Right, Qt::NoModifier, true, Press::swallowed},
        {Qt::Key_Escape, Qt::NoModifier, true, Press::swallowed},
        // The keypad's Enter, its arrows and forward delete go on.
        {Qt::Key_Enter, Qt::KeypadModifier, false, Press::goesOn},
        {Qt::Key_Right, Qt::KeypadModifier, false, Press::goesOn},
        {Qt::Key_Delete, Qt::NoModifier, false, Press::goesOn},
        {Qt::Key_A, Qt::NoModifier, false, Press::goesOn},
        {Qt::Key_A, Qt::NoModifier, true, Press::goesOn},
    };
    for (const StageKey& key : keys) {
        EXPECT_EQ(StageWindow::pressOf(key.key, key.modifiers, key.repeat), key.press)
            << key.key << " repeat " << key.repeat;
    }
}

// A press of the key just released, at that release's time, is the X
// server repeating a held key, whether or not Qt marked it.
TEST(StageWindowTest, APressAtTheTimeOfTheKeysReleaseIsARepeat) {
    platform::KeyRepeat repeats;
    EXPECT_FALSE(repeats.isRepeat(Qt::Key_Right, 100, false)) << "nothing released yet";
    EXPECT_TRUE(repeats.isRepeat(Qt::Key_Right, 100, true)) << "marked by Qt";
    repeats.released(Qt::Key_Right, 140);
    EXPECT_TRUE(repeats.isRepeat(Qt::Key_Right, 140, false));
    EXPECT_FALSE(repeats.isRepeat(Qt::Key_Right, 141, false)) << "pressed again later";
    EXPECT_FALSE(repeats.isRepeat(Qt::Key_Space, 140, false)) << "another key";
}

TEST(StageWindowTest, TheComputersOwnPanelsAreKnownByTheirOutputNames) {
    for (const char* name : {"eDP-1", "eDP1", "LVDS-1", "DSI-1", ""}) {
        EXPECT_TRUE(platform::ScreenInfo::builtIn(QString::fromUtf8(name))) << name;
    }
    for (const char* name : {"HDMI-1", "DP-2", "DisplayPort-0", "VGA-1", "screen", "edp"}) {
        EXPECT_FALSE(platform::ScreenInfo::builtIn(QString::fromUtf8(name))) << name;
    }
}

}  // namespace
