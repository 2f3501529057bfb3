/*
 * Turns two check counts into the ring's fill, colour and label.
 */
#include "HelvaneUI/foundation/CheckRingLook.h"

#include "HelvaneKit/following/DesignTokens.h"
#include "HelvaneUI/foundation/HexColor.h"

CheckRingLook CheckRingLook::of(int passed, int total) {
    CheckRingLook look;
    // A total below 1 gives 0 instead of dividing by zero, so the ring is red; 3 of 5 gives 0.6,
    // just amber.
    look.ratio = total < 1 ? 0 : double(passed) / double(total);
    using Hex = DesignTokens::Hex;
    look.color = hexColor(look.ratio >= 1 ? Hex::success : look.ratio >= 0.6 ? Hex::warning : Hex::error, 1);
    look.accessibleLabel = QStringLiteral("%1 of %2 checks").arg(passed).arg(total);
    return look;
}
