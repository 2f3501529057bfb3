pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A text that opens a menu of plain titles when clicked; tells which one
// was chosen by its index.
Item {
    id: root

    property string label
    property var items: []
    property color color: Look.soft
    property real size: 11.5
    property string tooltip
    signal chosen(int index)

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    opacity: root.enabled ? 1 : 0.5
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.label

    AppText {
        id: shown
        text: root.label
        size: root.size
        color: root.color
        maximumLineCount: 1
    }
    HoverHandler {
        id: hover
        enabled: !root.Environment.isStaticRender
    }
    ToolTip.visible: root.tooltip.length > 0 && hover.hovered
    ToolTip.text: root.tooltip
    ToolTip.delay: FlowLook.tooltipDelay
    TapHandler {
        // The press is this control's alone, so a card it lies on does
        // not take the click as its own too.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        enabled: root.enabled
        onTapped: menu.popup(root, 0, root.height)
    }
    Menu {
        id: menu
        objectName: "choices"

        Instantiator {
            model: root.items

            delegate: MenuItem {
                id: entry

                required property int index
                required property string modelData

                contentItem: AppText {
                    text: entry.modelData
                    size: 12
                    color: Look.text
                }
                background: Rectangle {
                    color: entry.highlighted ? Look.cardHi : "transparent"
                }
                onTriggered: root.chosen(entry.index)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
        background: Rectangle {
            implicitWidth: 180
            color: Look.card
            border.color: Look.stroke
            radius: 6
        }
    }
}
