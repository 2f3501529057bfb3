import QtQuick
import HelvaneUI
import Cuewell

// An item of the deck card's menus, on the product's menu item: its title,
// maybe a line under it that a screen reader reads as its description, and
// a checkmark when it is the current choice; a section's header is a muted
// title that cannot be picked. The checkmark keeps its room on every item
// that can be picked, so their titles line up.
AppMenuItem {
    id: root

    property string title
    property string subtitle
    property bool header: false
    property bool current: false
    readonly property var sizes: FlowLook.deckSizes

    enabled: !root.header
    text: root.title
    Accessible.description: root.subtitle

    contentItem: Row {
        spacing: ControlLooks.menuItemSpacing

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.header
            opacity: root.current ? 1 : 0
            name: "checkmark"
            size: root.font.pixelSize
            color: root.ink
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.sizes.subtitleSpacing

            Text {
                objectName: "appMenuItemTitle"
                textFormat: Text.PlainText
                text: root.title
                font: root.font
                color: root.ink
            }
            Text {
                objectName: "deckMenuItemSubtitle"
                visible: root.subtitle.length > 0
                width: root.availableWidth - ControlLooks.menuItemSpacing - root.font.pixelSize
                textFormat: Text.PlainText
                text: root.subtitle
                font.family: root.font.family
                font.pixelSize: root.font.pixelSize - 1.5
                color: ControlLooks.menuMuted
                wrapMode: Text.Wrap
            }
        }
    }
}
