import QtQuick
import HelvaneUI

// The content of a row of the history list: a group's name with the number
// of its items shown, or an item's title over its status dot and detail,
// which opens the item when clicked.
Item {
    id: root

    property var row: ({})
    // The open item's id: its rows show as selected.
    property var selectedId: null
    signal picked(int index)

    readonly property bool heading: row.heading === true
    readonly property bool selected: !heading && row.itemId === selectedId

    implicitHeight: heading ? Math.max(HistoryLooks.headingHeight, headingRow.implicitHeight) : card.height

    Row {
        id: headingRow
        visible: root.heading
        height: Math.max(HistoryLooks.headingHeight, implicitHeight)
        spacing: HistoryLooks.headingSpacing
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - count.implicitWidth - HistoryLooks.headingSpacing))
            textFormat: Text.PlainText
            text: root.row.name ?? ""
            font: HistoryLooks.headingFont
            color: root.Environment.palette.primary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            id: count
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.row.count ?? ""
            font: HistoryLooks.countFont
            color: root.Environment.palette.muted
        }
    }

    Rectangle {
        id: card
        objectName: "historyItem"
        visible: !root.heading
        x: HistoryLooks.itemShift
        width: Math.max(0, root.width - x)
        height: lines.implicitHeight + 2 * HistoryLooks.itemPadY
        radius: HistoryLooks.itemRadius
        color: root.selected ? HistoryLooks.selectedFill : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: root.row.title ?? ""
        Accessible.onPressAction: root.picked(root.row.index)

        Column {
            id: lines
            x: HistoryLooks.itemPadX
            y: HistoryLooks.itemPadY
            width: Math.max(0, parent.width - 2 * HistoryLooks.itemPadX)
            spacing: 1
            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: root.row.title ?? ""
                font: root.selected ? HistoryLooks.selectedItemFont : HistoryLooks.itemFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                width: parent.width
                spacing: root.row.hasStatus === true ? HistoryLooks.statusSpacing : 0
                Rectangle {
                    visible: root.row.hasStatus === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? HistoryLooks.statusDot : 0
                    height: HistoryLooks.statusDot
                    radius: HistoryLooks.statusDot / 2
                    color: root.row.statusColor ?? "transparent"
                }
                Text {
                    width: Math.max(0, parent.width - x)
                    textFormat: Text.PlainText
                    text: root.row.detail ?? ""
                    font: HistoryLooks.itemDetailFont
                    color: root.Environment.palette.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.picked(root.row.index)
        }
    }
}
