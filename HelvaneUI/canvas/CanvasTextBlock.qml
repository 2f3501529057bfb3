import QtQuick
import HelvaneUI

// A text block: the AI's text as it stands, 2 points between its lines,
// wrapped to the width and never cut, selectable and copyable.
TextEdit {
    id: root
    objectName: "textBlock"

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readOnly: true
    selectByMouse: true
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: CanvasInlineLooks.textFont
    color: Environment.palette.primary

    SpacedTextDocument {
        document: root.textDocument
        text: CanvasInlineLooks.text(root.block)
        lineSpacing: CanvasInlineLooks.textLineSpacing
    }
}
