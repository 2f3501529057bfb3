/*
 * Picks the palette for a colour scheme and switches theming on for a window through its
 * WindowEnvironment.
 */
#include "HelvaneUI/foundation/ThemeRoot.h"

#include "HelvaneUI/foundation/WindowEnvironment.h"

Palette ThemeRoot::palette(platform::DesktopAppearance::ColorScheme scheme) {
    return scheme == platform::DesktopAppearance::ColorScheme::dark ? Palette::dark() : Palette::light();
}

void helvaneTheme(QQuickWindow* window) {
    WindowEnvironment::of(window)->setThemed(true);
}
