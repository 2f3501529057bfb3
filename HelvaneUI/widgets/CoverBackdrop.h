#pragma once

#include <QImage>
#include <QSize>

// The blurred cover behind the now-playing widget: the picture scaled to
// fill a 140 × 90 frame with its proportions kept (cut evenly at the sides
// that overflow), blurred with a radius of 34 over clear surroundings, so
// it spreads past the frame and fades out. The result has a margin of
// `margin` on every side of the frame. Computed once per picture.
namespace coverbackdrop {

constexpr QSize frame{140, 90};
constexpr double blurRadius = 34;
// Three standard deviations of the blur, where it has faded out.
constexpr int margin = 51;

QImage of(const QImage& picture);

}  // namespace coverbackdrop
