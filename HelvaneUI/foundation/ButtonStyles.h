#pragma once

#include "HelvaneUI/foundation/ButtonKinds.h"
#include "HelvaneUI/foundation/ButtonLook.h"
#include "HelvaneUI/foundation/Palette.h"

// The fixed set of button looks. A style shapes only the look and the press
// feedback; views reach it through `ButtonFace`.
class ButtonStyles {
public:
    using Style = ButtonKinds::Style;

    struct State {
        bool pressed = false;
        bool hovered = false;
        bool enabled = true;
        bool reduceMotion = false;
        bool reduceTransparency = false;
        bool isStaticRender = false;
    };

    // What only the pill reads: its kind, the wide variant (at least 300
    // across) and the small size.
    struct Variant {
        ButtonKinds::PillKind pill = ButtonKinds::PillKind::ProminentPill;
        bool wide = false;
        bool small = false;
        bool operator==(const Variant&) const = default;
    };

    static ButtonLook look(Style style, const State& state, const Palette& palette);
    static ButtonLook look(Style style, const State& state, const Palette& palette, const Variant& variant);
};
