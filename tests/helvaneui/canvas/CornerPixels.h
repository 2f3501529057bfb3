#pragma once

#include <QImage>
#include <QPointF>

#include <cmath>
#include <cstdlib>

// How smoothly a rounded corner is drawn, from a picture of the screen:
// the pixels along the top-leading arc of a shape whose box starts at
// `origin` (in the picture's pixels, fractions allowed) that are partly
// covered, that is neither the colour outside the shape nor the colour the
// shape has at that height just past the arc (its border or its fill). A
// corner drawn without smoothing has none; a smooth one has about one for
// every pixel of the arc's length.
namespace cornerpixels {

inline int partlyCovered(const QImage& picture, QPointF origin, double radius) {
    const QPointF centre = origin + QPointF(radius, radius);
    const int outside = picture.pixelColor(int(std::floor(origin.x())), int(std::floor(origin.y()))).green();
    const int pastArc = int(std::ceil(origin.x() + radius)) + 2;
    const int top = int(std::floor(origin.y()));
    const auto near = [](int grey, int pure) { return std::abs(grey - pure) <= 1; };
    const int border = picture.pixelColor(pastArc, top).green();
    const int firstRow = picture.pixelColor(pastArc, top + 1).green();
    int partly = 0;
    for (int y = top; y <= int(centre.y()); ++y) {
        const int alongside = picture.pixelColor(pastArc, y).green();
        for (int x = int(std::floor(origin.x())); x <= int(centre.x()); ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (std::abs(distance - radius) > 1.5) {
                continue;
            }
            const int grey = picture.pixelColor(x, y).green();
            if (!near(grey, outside) && !near(grey, border) && !near(grey, firstRow) && !near(grey, alongside)) {
                ++partly;
            }
        }
    }
    return partly;
}

}  // namespace cornerpixels
