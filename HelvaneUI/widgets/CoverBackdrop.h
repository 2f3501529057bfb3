#pragma once

#include <QImage>
#include <QSize>

// The blurred cover behind the now-playing widget: the picture scaled to
// fill a 140 × 90 frame with its proportions kept (cut evenly at the sides
// that overflow), blurred with a radius of 34 and fading out towards the
// frame's edges, as nothing lies beyond them. Computed once per picture.
namespace coverbackdrop {

constexpr QSize frame{140, 90};
constexpr double blurRadius = 34;

QImage of(const QImage& picture);

}  // namespace coverbackdrop
