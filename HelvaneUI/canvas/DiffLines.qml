import QtQuick
import HelvaneUI

// The coloured lines of one file's diff: a prefix, the text on one line
// cut at its end, and a tint behind added and deleted lines.
Rectangle {
    id: root

    property var lines: []

    implicitHeight: column.implicitHeight + 2 * DiffBlockLooks.linesPaddingV
    color: DiffBlockLooks.linesFill

    Column {
        id: column
        y: DiffBlockLooks.linesPaddingV
        width: root.width

        Repeater {
            model: root.lines

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Rectangle {
                id: line
                objectName: "diffLine"
                required property var modelData
                width: column.width
                implicitHeight: text.implicitHeight + 2 * DiffBlockLooks.linePaddingV
                color: DiffBlockLooks.lineFill(modelData.kind)

                Text {
                    id: prefix
                    x: DiffBlockLooks.linePaddingH
                    width: DiffBlockLooks.prefixWidth
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: line.modelData.prefix
                    font: DiffBlockLooks.lineFont
                    color: DiffBlockLooks.prefixColor(line.modelData.kind)
                }
                Text {
                    id: text
                    objectName: "diffLineText"
                    x: prefix.x + prefix.width + DiffBlockLooks.lineSpacing
                    width: line.width - x - DiffBlockLooks.linePaddingH
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: line.modelData.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: DiffBlockLooks.lineFont
                    color: DiffBlockLooks.lineTextColor(line.modelData.kind, line.Environment.palette.primary)
                }
            }
        }
    }
}
