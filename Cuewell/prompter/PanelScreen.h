#pragma once

#include <QRectF>
#include <QString>

#include <optional>

// A screen as the notch panel's rules see it, in global coordinates with y
// growing downwards. Linux screens have no camera housing: their
// `safeAreaTop` is 0 and they carry no auxiliary areas; the width of the
// simulated housing they offer instead comes from the user's settings.
struct PanelScreen {
    QString name;
    // The whole screen, desktop panels included.
    QRectF frame;
    // The height of the camera housing; 0 without one.
    double safeAreaTop = 0;
    // The free areas of the top edge left and right of the housing.
    std::optional<QRectF> auxiliaryTopLeft;
    std::optional<QRectF> auxiliaryTopRight;
    // The height of the desktop's top bar (or of the stand-in for one).
    double statusBarThickness = 24;
    // The width of the housing the panel draws where the screen has none.
    double simulatedNotchWidth = 190;
    // The screen the desktop calls primary.
    bool main = false;

    bool operator==(const PanelScreen&) const = default;
};
