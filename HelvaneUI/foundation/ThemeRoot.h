#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "Platform/app/DesktopAppearance.h"

class QQuickWindow;

// The theme the host puts over every view it hosts: the dark palette under
// a dark colour scheme, the light palette under any other.
namespace ThemeRoot {

Palette palette(platform::DesktopAppearance::ColorScheme scheme);

}  // namespace ThemeRoot

// Applies the theme to everything a window shows. Views of a window
// without it draw with the dark palette whatever the desktop's scheme.
void helvaneTheme(QQuickWindow* window);
