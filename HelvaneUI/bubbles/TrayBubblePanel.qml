import QtQuick
import QtQuick.Controls
import HelvaneUI

// The open tray's panel: a header with the count, "Clear" and the close
// button, and every file newest first in two columns that scroll (the four
// newest, still, in a still picture), or an invitation to drop files. It
// fades in as the panel opens and takes presses only once it is more than
// half open; it takes drops only while the host holds the tray open.
Item {
    id: root

    property liquidGeometry geometry
    property var files: []
    property bool takesDrops: false
    readonly property bool hovering: drop.hovering
    readonly property bool still: root.Environment.isStaticRender
    readonly property rect frame: LiquidTrays.panelFrame(geometry.panelHeight)
    readonly property var shown: TrayBubbleLooks.gridFiles(root.files, root.still)

    signal toggle()
    signal add(var urls)
    signal remove(string path)
    signal openFile(string path)
    signal clear()
    signal attach(string path)

    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height
    opacity: LiquidTrays.panelOpacity(geometry.open)
    enabled: LiquidTrays.panelTakesPresses(geometry.open)

    TrayDrop {
        id: drop
        anchors.fill: parent
        enabled: root.takesDrops && !root.still
        onAdd: urls => root.add(urls)
    }

    Item {
        id: header
        x: 12
        y: 12
        width: root.width - 24
        height: 20

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: TrayBubbleLooks.headerSymbol
                size: 11
                color: TrayBubbleLooks.headerSymbolColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: TrayBubbleLooks.title
                font: TrayBubbleLooks.titleFont
                color: TrayBubbleLooks.ink
            }
            Text {
                objectName: "trayCount"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.files.length
                font: TrayBubbleLooks.countFont
                color: TrayBubbleLooks.countColor
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            FocusableButton {
                objectName: "trayClear"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.files.length > 0
                implicitWidth: contentItem.implicitWidth
                implicitHeight: contentItem.implicitHeight
                Accessible.name: TrayBubbleLooks.clearLabel
                onClicked: root.clear()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: TrayBubbleLooks.clearLabel
                    font: TrayBubbleLooks.clearFont
                    color: TrayBubbleLooks.clearColor
                }
            }
            FocusableButton {
                id: close
                ringRadius: width / 2
                objectName: "trayClose"
                implicitWidth: 20
                implicitHeight: 20
                Accessible.name: TrayBubbleLooks.closeHelp
                ToolTip.delay: TrayBubbleLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: TrayBubbleLooks.closeHelp
                onClicked: root.toggle()
                background: Rectangle {
                    radius: width / 2
                    color: TrayBubbleLooks.closeFill
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: TrayBubbleLooks.closeSymbol
                        size: 10
                        color: TrayBubbleLooks.closeColor
                    }
                }
            }
        }
    }

    Column {
        objectName: "trayEmpty"
        visible: root.files.length === 0
        anchors.centerIn: body
        spacing: 6
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: TrayBubbleLooks.emptySymbol
            size: 22
            color: TrayBubbleLooks.emptySymbolColor
        }
        Text {
            width: body.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: TrayBubbleLooks.emptyInvitation
            font: TrayBubbleLooks.emptyFont
            color: TrayBubbleLooks.emptyTextColor
        }
    }

    Item {
        id: body
        x: 12
        y: header.y + header.height + 8
        width: root.width - 24
        height: root.height - y - 12
    }

    GridView {
        id: fileGrid
        objectName: "trayGrid"
        visible: root.files.length > 0
        x: body.x
        y: body.y
        width: body.width + 8
        height: body.height
        clip: true
        interactive: !root.still
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 2
        cellHeight: 70 + 3 + 13 + 8
        model: root.shown
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        delegate: TrayBubbleCell {
            id: cell
            required property string modelData
            width: fileGrid.cellWidth - 8
            path: cell.modelData
            onRemove: root.remove(cell.modelData)
            onOpenFile: root.openFile(cell.modelData)
            onAttach: root.attach(cell.modelData)
        }
        // qmllint enable unqualified
    }
}
