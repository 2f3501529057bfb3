#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>

// The palette roles the result blocks colour their texts, marks and lines
// with; a look names a role and the view takes its window palette's colour.
enum class ResultColour {
    primary,
    secondary,
    muted,
    success,
    warning,
    error,
    border,
    raised,
    surface
};

// The colour of a role in a palette.
QColor colourIn(const Palette& palette, ResultColour role);
