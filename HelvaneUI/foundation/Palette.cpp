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
        hexColor(0xECECEC, 1),  // window background
        hexColor(0xFFFFFF, 1),  // control background
        hexColor(0xE3E3E6, 1),  // under-page background
        separator,
        separator,
        hexColor(0x000000, 0.85),  // label
        hexColor(0x000000, 0.5),   // secondary label
        hexColor(0x000000, 0.26),  // tertiary label
        hexColor(0x28A745, 1),     // green
        hexColor(0xE8830C, 1),     // orange
        hexColor(0xE0362C, 1),     // red
    };
}
