import QtQuick
import QtQuick.Controls
import HelvaneUI

// One file of the open tray: its tile, 70 points high, with the buttons
// that take it out of the tray and add it to the message being written,
// and its name below. A click on the cell opens the file; a drag of the
// tile carries it out; a click on a button does only what the button does.
Item {
    id: root

    property string path

    signal remove()
    signal openFile()
    signal attach()

    objectName: "trayCell"
    implicitHeight: column.implicitHeight

    TapHandler {
        objectName: "trayCellTap"
        onTapped: root.openFile()
    }

    Column {
        id: column
        width: root.width
        spacing: 3

        TrayFileTile {
            width: root.width
            height: 70
            path: root.path
            corner: 9

            FocusableButton {
                ringRadius: width / 2
                objectName: "trayRemove"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                implicitWidth: 16
                implicitHeight: 16
                Accessible.name: TrayBubbleLooks.removeHelp
                ToolTip.delay: TrayBubbleLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: TrayBubbleLooks.removeHelp
                onClicked: root.remove()
                background: Rectangle {
                    radius: width / 2
                    color: TrayBubbleLooks.tileButtonFill
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: TrayBubbleLooks.removeSymbol
                        size: 7.5
                        color: TrayBubbleLooks.ink
                    }
                }
            }
            FocusableButton {
                ringRadius: width / 2
                objectName: "trayAttach"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 4
                implicitWidth: 18
                implicitHeight: 18
                Accessible.name: TrayBubbleLooks.attachHelp
                ToolTip.delay: TrayBubbleLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: TrayBubbleLooks.attachHelp
                onClicked: root.attach()
                background: Rectangle {
                    radius: width / 2
                    color: TrayBubbleLooks.tileButtonFill
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: TrayBubbleLooks.attachSymbol
                        size: 8.5
                        color: TrayBubbleLooks.ink
                    }
                }
            }
        }
        Text {
            width: root.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: TrayBubbleLooks.fileName(root.path)
            font: TrayBubbleLooks.nameFont
            color: TrayBubbleLooks.nameColor
        }
    }
}
