/*
 * Gives the panel its colours: two from Prompter's own constants, two fixed here, and white at a
 * chosen opacity through lookcolour.
 */
#include "Cuewell/prompter/views/PanelColours.h"

#include "Cuewell/prompter/Prompter.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"

namespace panelcolours {

QColor paleBlue() {
    return hexColor(0xC8D8F6, 1);
}

QColor said() {
    return hexColor(Prompter::saidColor, 1);
}

QColor voice() {
    return hexColor(Prompter::voiceColor, 1);
}

QColor white(double opacity) {
    return lookcolour::white(opacity);
}

QColor micOff() {
    return QColor::fromRgbF(1, 0.6235294117647059f, 0.0392156862745098f, 1);
}

}  // namespace panelcolours
