/*
 * Sets the window's scheme whenever the item enters a window; leaving restores nothing.
 */
#include "HelvaneUI/phone/DarkWindowScheme.h"

#include "HelvaneUI/foundation/WindowEnvironment.h"

DarkWindowScheme::DarkWindowScheme(QQuickItem* parent) : QQuickItem(parent) {}

void DarkWindowScheme::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The window is null when the item leaves its scene.
    if (change == ItemSceneChange && data.window) {
        WindowEnvironment::of(data.window)->setColorScheme(WindowEnvironment::ColorScheme::dark);
    }
}
