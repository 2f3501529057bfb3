/*
 * Maps each colour role to the palette member of the same name, with no default case so that
 * compilers can warn about an unhandled role.
 */
#include "ResultColour.h"

QColor colourIn(const Palette& palette, ResultColour role) {
    switch (role) {
    case ResultColour::primary:
        return palette.primary;
    case ResultColour::secondary:
        return palette.secondary;
    case ResultColour::muted:
        return palette.muted;
    case ResultColour::success:
        return palette.success;
    case ResultColour::warning:
        return palette.warning;
    case ResultColour::error:
        return palette.error;
    case ResultColour::border:
        return palette.border;
    case ResultColour::raised:
        return palette.raised;
    case ResultColour::surface:
        return palette.surface;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return palette.primary;
}
