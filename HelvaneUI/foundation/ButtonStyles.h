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

    static ButtonLook look(Style style, const State& state, const Palette& palette);
};
