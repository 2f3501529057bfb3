#pragma once

#include <QString>

// A chart value as a whole number: its fraction dropped toward zero (12.7
// gives 12, -2.9 gives -2), plain digits with a minus for negatives. A value
// that no 64-bit signed integer holds is written in floating notation, or as
// "nan", "inf" or "-inf"; nothing here fails.
QString wholeNumber(double value);
