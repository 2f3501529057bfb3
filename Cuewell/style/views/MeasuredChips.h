#pragma once

#include "Cuewell/style/Measured.h"

#include <QStringList>

// The chips of a measured sample: its words a minute, its words a breath
// and, when there is one, its filler word with its count.
class MeasuredChips {
public:
    static QStringList of(const Measured& measured);
};
