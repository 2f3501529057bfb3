import QtQuick
import HelvaneUI

// A checklist: a mark and the item's text per row, done items struck
// through in the muted colour.
Column {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    spacing: 6

    Repeater {
        model: CanvasInlineLooks.checklist(root.block)

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Row {
            id: checkRow
            required property var modelData
            width: root.width
            spacing: 8

            Symbol {
                name: checkRow.modelData.symbol
                size: CanvasInlineLooks.markFont.pixelSize
                color: checkRow.modelData.done ? CanvasInlineLooks.doneColor : root.Environment.palette.muted
            }
            Text {
                width: checkRow.width - x
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: checkRow.modelData.text
                font.family: CanvasInlineLooks.itemFont.family
                font.pixelSize: CanvasInlineLooks.itemFont.pixelSize
                font.strikeout: checkRow.modelData.done
                color: checkRow.modelData.done ? root.Environment.palette.secondary : root.Environment.palette.primary
            }
        }
    }
}
