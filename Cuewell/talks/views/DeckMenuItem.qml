import QtQuick
import HelvaneUI

// An item of the deck card's menus, on the product's menu item: its title,
// maybe a line under it, and a checkmark when it is the current choice; a
// section's header is a muted title that cannot be picked. Every item of
// the card's menus is one of its choices, so the titles line up after the
// checkmark's room.
AppMenuItem {
    id: root

    property string title
    property bool header: false
    property bool current: false

    enabled: !root.header
    text: root.title
    choice: !root.header
    checked: root.current
}
