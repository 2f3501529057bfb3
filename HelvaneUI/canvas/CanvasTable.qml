import QtQuick
import HelvaneUI

// A table block: a header row of plain texts over a divider, then rows of
// cells whose inline Markdown is drawn, three lines at most, on a faint
// rounded tile as wide as its columns.
Item {
    id: root

    // The header texts, and the rows' cells from left to right.
    property var columns: []
    property var rows: []
    property canvascontext context

    readonly property var layout: ChartTableLooks.table(columns, rows, width)

    implicitHeight: grid.height + 2 * ChartTableLooks.tablePadding

    // Qt Quick smooths a rounded rectangle's edge itself under every renderer.
    Rectangle {
        width: root.layout.width
        height: root.height
        radius: ChartTableLooks.tableRadius
        antialiasing: true
        color: ChartTableLooks.tableFill
    }

    Column {
        id: grid
        x: ChartTableLooks.tablePadding
        y: ChartTableLooks.tablePadding
        width: Math.max(0, root.layout.width - 2 * ChartTableLooks.tablePadding)
        spacing: ChartTableLooks.tableRowSpacing

        Row {
            objectName: "tableHeader"
            visible: root.layout.hasHeader
            spacing: ChartTableLooks.tableColumnSpacing

            Repeater {
                model: root.columns.length

                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                Text {
                    required property int index
                    width: root.layout.widths[index]
                    textFormat: Text.PlainText
                    text: root.columns[index]
                    font: ChartTableLooks.tableHeaderFont
                    color: root.Environment.palette.muted
                    wrapMode: Text.Wrap
                }
            }
        }
        Rectangle {
            objectName: "tableDivider"
            visible: root.layout.hasHeader
            width: grid.width
            height: ChartTableLooks.tableDividerHeight
            color: ChartTableLooks.tableDivider
        }
        Repeater {
            model: root.rows.length
            Row {
                id: tableRow
                required property int index
                readonly property var cells: root.rows[index]

                objectName: "tableRow" + index
                spacing: ChartTableLooks.tableColumnSpacing

                Repeater {
                    model: tableRow.cells.length
                    StyledText {
                        required property int index
                        objectName: "tableCell"
                        width: root.layout.widths[index]
                        markdown: tableRow.cells[index]
                        lineLimit: ChartTableLooks.tableCellLines
                        font: ChartTableLooks.tableCellFont
                        color: root.Environment.palette.primary
                    }
                }
            }
        }
    }
}
