import QtQuick
import QtQuick.Controls
import HelvaneUI

// The closed tray's face on the bubble: the tray symbol when empty, else
// the newest files fanned like cards under their count. It follows the
// bubble's size and place alone (not the opening panel), fades in over the
// last of the appearing and out as the panel opens, and while the panel is
// less than half open takes presses inside the circle of its cards: a
// click toggles the tray, a drag carries the newest file out, and a drop
// of files adds them.
Item {
    id: root

    property liquidGeometry geometry
    property var files: []
    readonly property bool hovering: drop.hovering
    readonly property bool still: root.Environment.isStaticRender
    readonly property rect bubble: geometry.bubble
    // What a drag of the face carries: the newest file, or nothing.
    readonly property var carried: files.length > 0 ? TrayFiles.dragData(TrayBubbleLooks.newest(files)) : ({})
    readonly property real stack: files.length > 0 ? TrayBubbleLooks.cardStack : TrayBubbleLooks.emptySymbolBox

    signal toggle()
    signal add(var urls)

    x: bubble.x
    y: bubble.y
    width: bubble.width
    height: bubble.height
    opacity: LiquidTrays.faceOpacity(geometry.appear, geometry.open)
    enabled: LiquidTrays.faceTakesPresses(geometry.open)

    TrayDrop {
        id: drop
        anchors.fill: parent
        enabled: !root.still
        onAdd: urls => root.add(urls)
    }

    Item {
        id: stackArea
        objectName: "trayFaceStack"
        anchors.centerIn: parent
        width: root.stack
        height: root.stack
        containmentMask: CircleMask {
            width: stackArea.width
            height: stackArea.height
            diameter: root.stack
        }


        TapHandler {
            objectName: "trayFaceTap"
            onTapped: root.toggle()
        }
        DragHandler {
            enabled: !root.still
            target: null
            onActiveChanged: if (active) TrayFiles.carry(stackArea, root.carried)
        }
        HoverHandler {
            id: pointer
            enabled: !root.still
        }
        ToolTip.delay: TrayBubbleLooks.tooltipDelay
        ToolTip.visible: pointer.HoverMoves.pointed && root.enabled
        ToolTip.text: TrayBubbleLooks.faceTooltip(root.files.length)

        Symbol {
            objectName: "trayFaceEmpty"
            anchors.centerIn: parent
            visible: root.files.length === 0
            name: TrayBubbleLooks.emptySymbol
            size: TrayBubbleLooks.emptySymbolBox
            color: TrayBubbleLooks.faceSymbolColor
        }
        Repeater {
            model: TrayBubbleLooks.fan(root.files)
            delegate: Item {
                id: card
                required property var modelData
                objectName: "trayFanCard"
                width: TrayBubbleLooks.cardStack
                height: TrayBubbleLooks.cardStack
                rotation: modelData.rotation
                transform: Translate { x: card.modelData.x; y: card.modelData.y }

                SoftShadow {
                    anchors.fill: parent
                    radius: 5
                    color: TrayBubbleLooks.cardShadow
                    blur: 2
                    offsetY: 1
                }
                TrayFileTile {
                    anchors.fill: parent
                    path: card.modelData.path
                    corner: 5
                    carries: false
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: "transparent"
                    border.width: 1
                    border.color: TrayBubbleLooks.cardBorder
                }
            }
        }
        Rectangle {
            objectName: "trayBadge"
            visible: root.files.length > 0
            x: stackArea.width / 2 + 17 - width / 2
            y: stackArea.height / 2 - 17 - height / 2
            width: badgeText.implicitWidth + 9
            height: badgeText.implicitHeight + 3
            radius: height / 2
            color: TrayBubbleLooks.badgeFill

            Text {
                id: badgeText
                objectName: "trayBadgeText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.files.length
                font: TrayBubbleLooks.badgeFont
                color: TrayBubbleLooks.badgeInk
            }
        }
    }
}
