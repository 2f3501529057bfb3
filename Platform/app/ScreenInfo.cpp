#include "Platform/app/ScreenInfo.h"

#include "Platform/app/ReservedTopStrip.h"
#include "Platform/app/TopBars.h"
#include "Platform/defaults/Defaults.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {

QList<ScreenInfo::Screen> ScreenInfo::screens(const Defaults& defaults) {
    QList<Screen> all;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        all.append(describe(*screen, defaults));
    }
    return all;
}

ScreenInfo::Screen ScreenInfo::describe(const QScreen& screen, const Defaults& defaults) {
    Screen info;
    info.name = screen.name();
    info.geometry = screen.geometry();
    // A top bar shows as the part of the screen's top edge that windows may
    // not use, but for the strips the program's own panels reserve; without
    // one the simulated housing's height stands in. A work area that begins
    // at the screen's top says nothing of the program's strips.
    static TopBars bars;
    const int workAreaTop = screen.availableGeometry().top();
    const bool ownStrip = workAreaTop > screen.geometry().top() && ReservedTopStrip::shapesWorkArea(workAreaTop);
    const int bar = bars.measure(screen.name(), workAreaTop - screen.geometry().top(), ownStrip);
    const int notchHeight = defaults.integer(QStringLiteral("tavro.notch.height"), defaultNotchHeight);
    info.topInset = bar > 0 ? bar : notchHeight;
    info.topBar = std::max(bar, 0);
    info.simulatedNotchHeight = notchHeight;
    info.simulatedNotchWidth = defaults.integer(QStringLiteral("tavro.notch.width"), defaultNotchWidth);
    info.primary = &screen == QGuiApplication::primaryScreen();
    info.scale = screen.devicePixelRatio();
    return info;
}

bool ScreenInfo::builtIn(const QString& name) {
    if (name.isEmpty()) {
        return true;
    }
    for (const char* panel : {"eDP", "LVDS", "DSI"}) {
        if (name.startsWith(QLatin1String(panel))) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
