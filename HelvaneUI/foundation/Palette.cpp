#include "HelvaneUI/foundation/Palette.h"

#include "HelvaneUI/foundation/HexColor.h"

Palette Palette::dark() {
    static const Palette palette{
        hexColor(0x000000, 1), hexColor(0x141416, 1), hexColor(0x1C1C1E, 1), hexColor(0x242426, 1),
        hexColor(0x343438, 1), hexColor(0xF2F2F4, 1), hexColor(0xA0A0A6, 1), hexColor(0x77777E, 1),
        hexColor(0x8ABD9C, 1), hexColor(0xC9AA84, 1), hexColor(0xD08B8B, 1),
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
