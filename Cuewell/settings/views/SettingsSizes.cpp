/*
 * Builds the settings window's two fills, black at 35% and white at 8%.
 */
#include "Cuewell/settings/views/SettingsSizes.h"

QColor SettingsSizes::sidebarFill() {
    return QColor::fromRgbF(0, 0, 0, 0.35f);
}

QColor SettingsSizes::rowSelectedFill() {
    return QColor::fromRgbF(1, 1, 1, 0.08f);
}
