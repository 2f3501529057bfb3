/*
 * Starts from the default measures and adjusts two; with an icon the separator starts at 61.
 */
#include "HelvaneUI/phone/PhoneRowLook.h"

#include "HelvaneUI/phone/RowIcon.h"

PhoneRowLook PhoneRowLook::of(bool hasIcon, bool hasSubtitle) {
    PhoneRowLook look;
    look.paddingV = hasSubtitle ? 10 : 13;
    look.separatorInset = hasIcon ? look.paddingH + RowIcon::side() + look.spacing : look.paddingH;
    return look;
}
