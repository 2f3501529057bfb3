import QtQuick
import QtQuick.Controls
import HelvaneUI

// The open work bubble's panel, read normally inside the mirrored neck:
// "Work" with the count running and the close button, then the cards
// grouped by project (scrolling live, cut at the edge in a still picture),
// or "Nothing running.". It fades in as the panel opens and takes presses
// only once it is more than half open. A card put away leaves on the
// shell's canvas spring and the cards below close up.
Item {
    id: root

    property liquidGeometry geometry
    property WorkBubbleModel model: WorkBubbleModel {}
    readonly property bool still: root.Environment.isStaticRender
    readonly property rect frame: LiquidTrays.panelFrame(geometry.panelHeight)

    signal toggle()

    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height
    clip: true
    opacity: LiquidTrays.panelOpacity(geometry.open)
    enabled: LiquidTrays.panelTakesPresses(geometry.open)
    transform: Scale { xScale: -1; origin.x: root.width / 2 }

    Item {
        id: header
        x: 12
        y: 12
        width: root.width - 24
        height: 20

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: WorkBubbleLooks.title
                font: WorkBubbleLooks.titleFont
                color: WorkBubbleLooks.palette.primary
            }
            Text {
                objectName: "workHeaderCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.headerCount.length > 0
                textFormat: Text.PlainText
                text: root.model.headerCount
                font: WorkBubbleLooks.headerCountFont
                color: WorkBubbleLooks.palette.muted
            }
        }
        FocusableButton {
            objectName: "workClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 16
            implicitHeight: 16
            Accessible.name: WorkBubbleLooks.closeHelp
            ToolTip.delay: WorkBubbleLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed
            ToolTip.text: WorkBubbleLooks.closeHelp
            onClicked: root.toggle()
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: WorkBubbleLooks.closeSymbol
                    size: 9
                    color: WorkBubbleLooks.palette.muted
                }
            }
        }
    }

    Text {
        objectName: "workEmpty"
        visible: root.model.empty
        x: 12
        width: root.width - 24
        y: header.y + header.height + (root.height - header.y - header.height - height) / 2
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: WorkBubbleLooks.emptyText
        font: WorkBubbleLooks.emptyFont
        color: WorkBubbleLooks.palette.muted
    }

    ListView {
        id: cardList
        objectName: "workList"
        visible: !root.model.empty
        x: 12
        y: header.y + header.height + 8
        width: root.width - 24
        height: root.height - y - 12
        clip: true
        interactive: !root.still
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.entries
        remove: Transition {
            enabled: !root.still
            NumberAnimation { property: "opacity"; to: 0; duration: WorkBubbleLooks.leave.duration; easing: WorkBubbleLooks.leave.easing }
        }
        displaced: Transition {
            enabled: !root.still
            NumberAnimation { property: "y"; duration: WorkBubbleLooks.leave.duration; easing: WorkBubbleLooks.leave.easing }
        }
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        delegate: Item {
            id: slot
            required property var entry
            width: cardList.width
            height: slot.entry.gap + (slot.entry.kind === "group" ? groupName.implicitHeight : card.implicitHeight)

            Text {
                id: groupName
                objectName: "workGroup"
                visible: slot.entry.kind === "group"
                y: slot.entry.gap
                width: slot.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: slot.entry.name ?? ""
                font: WorkBubbleLooks.groupFont
                color: WorkBubbleLooks.palette.muted
            }
            WorkBubbleCard {
                id: card
                visible: slot.entry.kind === "card"
                y: slot.entry.gap
                width: slot.width
                card: slot.entry
                onStop: id => root.model.stop(id)
                onPutAway: id => root.model.putAway(id)
            }
        }
        // qmllint enable unqualified
    }
}
