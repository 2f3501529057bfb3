/*
 * Turns a key press and its held modifiers into one calendar move, by a modifier test followed by
 * a plain lookup.
 */
#include "HelvaneUI/activity/CalendarDayKeys.h"

#include <Qt>

namespace calendardaykeys {

Move of(int key, int modifiers) {
    // The keypad flag is masked out first, so Enter or an arrow on the keypad, which carries it,
    // still works.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return Move::none;
    }
    switch (key) {
    case Qt::Key_Left:
        return Move::dayBack;
    case Qt::Key_Right:
        return Move::dayOn;
    case Qt::Key_Up:
        return Move::weekBack;
    case Qt::Key_Down:
        return Move::weekOn;
    case Qt::Key_Home:
        return Move::weekStart;
    case Qt::Key_End:
        return Move::weekEnd;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Move::pick;
    default:
        return Move::none;
    }
}

}  // namespace calendardaykeys
