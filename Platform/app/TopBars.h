#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The height of the desktop's top bar on each screen, told apart from the
// strips the program's own panels reserve (see ReservedTopStrip). The
// window manager takes a reserved strip out of the desktop's work area as
// it takes a bar out, and the work area is one rectangle across every
// screen: while it begins below a strip of the program's, no screen's work
// area shows its bar. The bar is then the one last measured on that screen
// while the work area showed no strip of the program's, and none on a
// screen not measured so. GUI thread only.
class TopBars {
public:
    // The bar of the screen named `screen`, whose work area begins
    // `workAreaTop` below its top edge, there below a strip of the
    // program's (`ownStrip`) or not.
    int measure(const QString& screen, int workAreaTop, bool ownStrip);

private:
    QHash<QString, int> measured_;
};

}  // namespace platform
