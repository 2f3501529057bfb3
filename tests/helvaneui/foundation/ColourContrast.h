#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The contrast of colours as the web's accessibility guidelines reckon it:
// relative luminance from 0 (black) to 1 (white), and the ratio of two
// colours from 1 (the same) to 21 (black on white).
namespace colourcontrast {

inline double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor& one, const QColor& other) {
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// A translucent colour laid over an opaque ground, as the screen shows it.
inline QColor over(const QColor& colour, const QColor& ground) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(a * colour.redF() + (1 - a) * ground.redF()),
                            float(a * colour.greenF() + (1 - a) * ground.greenF()),
                            float(a * colour.blueF() + (1 - a) * ground.blueF()));
}

}  // namespace colourcontrast
