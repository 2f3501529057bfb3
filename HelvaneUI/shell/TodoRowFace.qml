import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HelvaneUI

// The face of one to-do row: the mark (the springing tick while the to-do
// is celebrated), the text (struck through once done, the drawn strike
// while celebrated), the due label, the mark of the user's AI and the
// project, over a divider.
Item {
    id: root

    // A row of `TodoPage.openRows` or `completedRows`.
    property var row: ({})
    property TodoPage page: null

    readonly property var fonts: RoutePageLooks.fonts.todo

    implicitHeight: line.implicitHeight + 14
    implicitWidth: line.implicitWidth

    RowLayout {
        id: line
        y: 7
        width: parent.width
        spacing: 9

        Item {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignTop

            TodoTick {
                objectName: "todoTick"
                anchors.centerIn: parent
                visible: root.row.celebrating ?? false
            }
            Symbol {
                objectName: "todoMark"
                anchors.centerIn: parent
                visible: !(root.row.celebrating ?? false)
                name: (root.row.doneLook ?? false) ? "checkmark.circle.fill" : "circle"
                size: 14
                color: (root.row.doneLook ?? false) ? root.Environment.palette.success
                                                      : root.Environment.palette.secondary
            }
        }
        Text {
            id: label
            objectName: "todoText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            textFormat: Text.PlainText
            text: root.row.text ?? ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: root.fonts.text.family
            font.pixelSize: root.fonts.text.pixelSize
            font.strikeout: root.row.doneLook ?? false
            color: (root.row.doneLook ?? false) ? root.Environment.palette.secondary
                                                 : root.Environment.palette.primary

            TodoStrike {
                objectName: "todoStrike"
                visible: root.row.celebrating ?? false
                x: 0
                y: label.height / 2
                width: Math.min(label.contentWidth, label.width)
                height: 1
            }
        }
        Row {
            objectName: "todoDue"
            visible: (root.row.due ?? "").length > 0
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 5
            spacing: 3
            readonly property color tint: (root.row.overdue ?? false) ? RoutePageLooks.failure
                                                                       : root.Environment.palette.secondary
            Symbol {
                objectName: "todoDueSymbol"
                anchors.verticalCenter: parent.verticalCenter
                name: root.row.dueSymbol ?? "alarm"
                size: root.fonts.due.pixelSize
                color: parent.tint
            }
            Text {
                objectName: "todoDueText"
                textFormat: Text.PlainText
                text: root.row.due ?? ""
                font: root.fonts.due
                color: parent.tint
                maximumLineCount: 1
            }
        }
        Symbol {
            objectName: "todoByAI"
            visible: root.row.byAI ?? false
            Layout.alignment: Qt.AlignTop
            name: "sparkles"
            size: root.fonts.byAI.pixelSize
            color: root.Environment.palette.muted
            ToolTip.delay: ShellPageLooks.tooltipDelay
            ToolTip.visible: byAIHover.HoverMoves.pointed
            ToolTip.text: root.page ? root.page.byAITooltip : ""
            HoverHandler { id: byAIHover }
        }
        Text {
            objectName: "todoProject"
            visible: (root.row.projectName ?? "").length > 0
            Layout.alignment: Qt.AlignTop
            textFormat: Text.PlainText
            text: root.row.projectName ?? ""
            font: root.fonts.project
            color: root.Environment.palette.muted
            maximumLineCount: 1
        }
    }
    Rectangle {
        objectName: "todoDivider"
        x: 25
        y: parent.height - height
        width: parent.width - 25
        height: 1
        color: root.Environment.palette.border
        opacity: 0.55
    }
}
