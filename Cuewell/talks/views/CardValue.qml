import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A row of the deck card: its title, a gap, and the current value with the
// chevron that opens its menu.
Item {
    id: root

    property string title
    property string value
    property string tooltip
    property alias menu: holder.data
    readonly property var sizes: FlowLook.deckSizes
    signal opened()

    implicitHeight: root.sizes.rowHeight
    implicitWidth: label.implicitWidth + 4 + shown.implicitWidth

    AppText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        size: 11.5
        font.weight: Font.Medium
        color: Look.faint
    }
    Row {
        id: shown
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - label.implicitWidth - 4 - 13)
            text: root.value
            size: 11.5
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up.chevron.down"
            size: 8
            color: Look.faint
        }
        HoverHandler {
            id: hover
            enabled: !root.Environment.isStaticRender
        }
        TapHandler {
            onTapped: root.opened()
        }
    }
    Item {
        id: holder
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    ToolTip.visible: root.tooltip.length > 0 && hover.hovered
    ToolTip.text: root.tooltip
}
