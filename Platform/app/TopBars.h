#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The height of the desktop's top bar on each screen, told apart from the
// strips the program's own panels reserve (see ReservedTopStrip). The
// window manager takes a reserved strip out of the desktop's work area as
// it takes a bar out, and the work area is one rectangle across every
// screen: while the program reserves a strip anywhere, no screen's work
// area shows its bar. The bar is then the one last measured on that screen
// while the program reserved none, and none on a screen not measured so.
// GUI thread only.
class TopBars {
public:
    // The bar of the screen named `screen`, whose work area begins
    // `workAreaTop` below its top edge, while the program reserves a strip
    // (`reserving`) or not.
    int measure(const QString& screen, int workAreaTop, bool reserving);

private:
    QHash<QString, int> measured_;
};

}  // namespace platform
