#include "HelvaneUI/foundation/Palette.h"

#include "HelvaneKit/following/DesignTokens.h"
#include "HelvaneUI/foundation/HexColor.h"

Palette Palette::dark() {
    using Hex = DesignTokens::Hex;
    static const Palette palette{
        hexColor(Hex::background, 1),    hexColor(Hex::surface, 1),   hexColor(Hex::raised, 1),
        hexColor(Hex::border, 1),        hexColor(Hex::connector, 1), hexColor(Hex::textPrimary, 1),
        hexColor(Hex::textSecondary, 1), hexColor(Hex::textMuted, 1), hexColor(Hex::success, 1),
        hexColor(Hex::warning, 1),       hexColor(Hex::error, 1),
    };
    return palette;
}

Palette Palette::light() {
    const QColor separator = hexColor(0x000000, 0.1);
    return Palette{
        hexColor(0xECECEC, 1),                           // window background
        hexColor(0xFFFFFF, 1),                           // control background
        hexColor(0xE3E3E6, 1),                           // under-page background
        separator, separator, hexColor(0x000000, 0.85),  // label
        // The secondary and tertiary labels and the status colours are
        // darker than the desktop's own, so that text in them stays readable
        // (4.5:1) on the window, the controls and the under-page background,
        // and on a status pill's tint of them. Secondary stands as far above
        // tertiary as it does in the dark palette (about 8:1 against 5:1 on
        // the window), so the two read as two levels.
        hexColor(0x000000, 0.72),  // secondary label
        hexColor(0x000000, 0.58),  // tertiary label
        hexColor(0x13692C, 1),     // green
        hexColor(0x8F4200, 1),     // orange
        hexColor(0xA1201A, 1),     // red
    };
}
