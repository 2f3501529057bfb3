import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A payload table as a compact text table: title and total row count, a
// grid whose columns are as wide as their widest cell, a note when not
// every row is shown, and the source.
Column {
    id: root

    // A table payload.
    property resultpayload payload
    // The most rows to show, or null for every row and column.
    property var limit: null
    property bool ranked: false
    readonly property var look: ResultBlockLooks.table(payload, limit, ranked, Environment.palette)

    Item {
        width: root.width
        height: Math.max(title.height, count.height) + root.look.headerLineGap

        PlainText {
            id: title
            objectName: "tableTitle"
            width: Math.min(implicitWidth, Math.max(0, root.width - count.width - root.look.columnSpacing))
            text: root.look.title
            font: root.look.titleFont
            color: root.look.titleColor
        }
        Text {
            id: count
            objectName: "tableRowCount"
            anchors.right: parent.right
            anchors.verticalCenter: title.verticalCenter
            textFormat: Text.PlainText
            text: root.look.rowCount
            font: root.look.metaFont
            color: root.look.rowCountColor
        }
    }
    Item {
        width: grid.width
        height: grid.height

        GridLayout {
            id: grid
            objectName: "tableGrid"
            width: Math.min(implicitWidth, root.width)
            columns: root.look.columns
            columnSpacing: root.look.columnSpacing
            rowSpacing: 0

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                id: cells
                model: root.look.cells

                Text {
                    required property var modelData
                    objectName: "tableCell"
                    Layout.row: modelData.row
                    Layout.column: modelData.column
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    topPadding: modelData.header ? root.look.headerPadding : root.look.rowPadding
                    bottomPadding: topPadding
                    text: modelData.text
                    font: modelData.header ? root.look.headerFont : root.look.rowFont
                    color: modelData.color
                    Accessible.ignored: !modelData.header
                }
            }
            Repeater {
                model: root.look.dividers

                Rectangle {
                    required property var modelData
                    objectName: "tableDivider"
                    Layout.row: modelData.row
                    Layout.column: 0
                    Layout.columnSpan: root.look.columns
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.look.dividerHeight
                    color: modelData.color
                }
            }
        }
        Repeater {
            model: root.look.rows

            // A data row over its cells, as one item for assistive
            // technology and automation.
            Item {
                required property var modelData
                readonly property Item firstCell: cells.count > modelData.firstCell ? cells.itemAt(modelData.firstCell)
                                                                                     : null
                objectName: modelData.objectName
                y: firstCell ? firstCell.y : 0
                width: grid.width
                height: firstCell ? firstCell.height : 0
                Accessible.role: Accessible.Row
                Accessible.name: modelData.accessibleName
            }
        }
    }
    PlainText {
        objectName: "tableNote"
        visible: root.look.hasNote
        width: root.width
        topPadding: root.look.notePadding
        text: root.look.note
        font: root.look.metaFont
        color: root.look.noteColor
    }
    PlainText {
        objectName: "tableSource"
        width: root.width
        topPadding: root.look.sourcePadding
        text: root.look.source
        font: root.look.sourceFont
        color: root.look.sourceColor
    }
}
