#include "HelvaneUI/foundation/CheckRingLook.h"

#include "HelvaneUI/foundation/HexColor.h"

CheckRingLook CheckRingLook::of(int passed, int total) {
    CheckRingLook look;
    look.ratio = total < 1 ? 0 : double(passed) / double(total);
    look.color = look.ratio >= 1 ? hexColor(0x8ABD9C, 1) : look.ratio >= 0.6 ? hexColor(0xC9AA84, 1) : hexColor(0xD08B8B, 1);
    look.accessibleLabel = QStringLiteral("%1 of %2 checks").arg(passed).arg(total);
    return look;
}
