#pragma once

#include <QColor>

// The fixed colours of the prompter's panel, the same in every colour
// scheme: the panel is drawn dark by design.
namespace panelcolours {

// The view's accent: cue symbols, the drop glow, the Next button, hover
// hints and the words of the next line.
QColor paleBlue();
// Words already read, and words heard beyond the read point.
QColor said();
QColor voice();
QColor white(double opacity = 1);
// The crossed-out microphone while listening is off.
QColor micOff();

}  // namespace panelcolours
