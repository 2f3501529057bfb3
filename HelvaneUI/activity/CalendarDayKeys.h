#pragma once

// The keys that work the calendar's days once Tab has put the keyboard on
// them, shared by the month grid and the week strip: what each key asks
// for, whatever the days are laid out in.
namespace calendardaykeys {

enum class Move {
    // A key the days leave to others.
    none,
    dayBack,
    dayOn,
    weekBack,
    weekOn,
    weekStart,
    weekEnd,
    // Select the keyboard's day, as a click on it does.
    pick,
};

// Left and Right a day, Up and Down a week, Home and End the week's first
// and last day, Return, Enter or Space the pick; any key with Ctrl, Alt,
// Shift or Meta held is left to others (the keypad's own keys are not).
Move of(int key, int modifiers);

}  // namespace calendardaykeys
