import QtQuick
import HelvaneUI

// A question the AI put to the user, marked "Your AI asked"; cut to five
// lines while closed, with "Show all" when it is long.
Rectangle {
    id: root

    property string text
    property bool open: false
    property bool isLong: false
    property string toggleText
    signal toggle()

    implicitHeight: column.implicitHeight + 2 * HistoryLooks.askedPad
    height: implicitHeight
    radius: HistoryLooks.askedRadius
    color: HistoryLooks.askedFill

    Column {
        id: column
        x: HistoryLooks.askedPad
        y: HistoryLooks.askedPad
        width: Math.max(0, root.width - 2 * HistoryLooks.askedPad)
        spacing: HistoryLooks.askedSpacing

        Row {
            spacing: HistoryLooks.summarySpacing
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.turn.down.right"
                size: HistoryLooks.askedSymbolSize
                color: root.Environment.palette.muted
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: HistoryLooks.askedLabel
                font: HistoryLooks.askedLabelFont
                color: root.Environment.palette.muted
            }
        }
        PlainTextLines {
            objectName: "askedQuestion"
            width: parent.width
            lineLimit: root.open ? 0 : HistoryLooks.askedLines
            text: root.text
            font: HistoryLooks.askedFont
            color: root.Environment.palette.secondary
        }
        Text {
            objectName: "askedToggle"
            visible: root.isLong
            textFormat: Text.PlainText
            text: root.toggleText
            font: HistoryLooks.toggleFont
            color: HistoryLooks.toggleColour
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.toggle()
            MouseArea {
                anchors.fill: parent
                onClicked: root.toggle()
            }
        }
    }

    Rectangle {
        y: HistoryLooks.askedBarInset
        width: HistoryLooks.askedBarWidth
        height: Math.max(0, root.height - 2 * HistoryLooks.askedBarInset)
        color: HistoryLooks.askedBar
    }
}
