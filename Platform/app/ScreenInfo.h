#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QScreen;

namespace platform {

class Defaults;

// What the notch panel needs to know of each screen. Linux screens have no
// camera housing: each screen has a top inset (the height of the desktop's
// top bar, else the simulated housing's height) and offers a simulated
// housing whose size is a setting ("tavro.notch.width", "tavro.notch.height").
class ScreenInfo {
public:
    struct Screen {
        QString name;
        // Logical pixels, global coordinates.
        QRect geometry;
        int topInset = 0;
        // The desktop's top bar (0 without one) and the simulated housing.
        int topBar = 0;
        int simulatedNotchWidth = 0;
        int simulatedNotchHeight = 0;
        bool primary = false;
        // Device pixels per logical pixel.
        double scale = 1;
        bool operator==(const Screen&) const = default;
    };

    static constexpr int defaultNotchWidth = 190;
    static constexpr int defaultNotchHeight = 32;

    // Whether a RandR output of that name is the computer's own panel (an
    // embedded DisplayPort, LVDS or DSI output). A screen without a name is
    // not taken for an external one either.
    static bool builtIn(const QString& name);

    // Every screen, the primary one marked.
    static QList<Screen> screens(const Defaults& defaults);
    static Screen describe(const QScreen& screen, const Defaults& defaults);
};

}  // namespace platform
