import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// An item of a line's menu: its title, which a screen reader reads too, on
// a fill that shows it is the item the arrow keys or the pointer are on.
MenuItem {
    id: root

    contentItem: AppText {
        text: root.text
        size: 12
        color: Look.text
    }
    background: Rectangle {
        color: root.highlighted ? FlowLook.menuHighlight : "transparent"
    }
}
