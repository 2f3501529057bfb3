#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArray>

// The one writer of wire records that are signed or compared byte for byte.
// Its output for a value never varies:
// - compact: no space or line break anywhere;
// - object keys sorted by Unicode code point (the byte order of their UTF-8
//   form), each key once;
// - text as UTF-8 with only the necessary escapes, "/" written as "\/",
//   control characters as \b \f \n \r \t or \u00XX (lower-case hex);
// - integers in plain decimal; floats with the fewest digits that read back
//   to the same 64-bit float, in plain decimals from 1e-4 up to 9e15 and
//   with an exponent outside (2.5 is "2.5", 0.0001 is "0.0001", 9e15 is
//   "9e+15", 1e-5 is "1e-05"); zero of either sign is "0";
// - true and false as themselves, never as numbers.
// A float that is not finite, or text holding an unpaired surrogate, has no
// JSON form: writing fails with a readable reason. Any depth is written
// without recursion.
class CanonicalJson {
public:
    static platform::Result<QByteArray> write(const WireValue& value);
};
