#pragma once

#include "Cuewell/tour/StageWord.h"

#include <QColor>

#include <algorithm>

// The tour pictures' colours: green for what was said, the user's voice
// and lit cues, yellow for the word being said and a slide's highlight,
// ice for the other side's voice. Made once.
namespace stagecolours {

inline QColor green() {
    static const QColor colour(127, 215, 166);
    return colour;
}
inline QColor yellow() {
    static const QColor colour(242, 198, 109);
    return colour;
}
inline QColor ice() {
    static const QColor colour(200, 216, 246);
    return colour;
}
// White or black at an opacity.
inline QColor white(double alpha = 1) {
    return QColor::fromRgbF(1, 1, 1, float(std::clamp(alpha, 0.0, 1.0)));
}
inline QColor black(double alpha = 1) {
    return QColor::fromRgbF(0, 0, 0, float(std::clamp(alpha, 0.0, 1.0)));
}
inline QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}
// A word's ink: white at the word's opacity, or green or yellow.
inline QColor ink(const StageWord& word) {
    switch (word.ink) {
    case StageInk::green:
        return withAlpha(green(), word.alpha);
    case StageInk::yellow:
        return withAlpha(yellow(), word.alpha);
    case StageInk::white:
        break;
    }
    return white(word.alpha);
}

}  // namespace stagecolours
