import QtQuick
import HelvaneUI

// A text block: the AI's text as it stands, wrapped to the width and never
// cut, selectable and copyable.
TextEdit {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readOnly: true
    selectByMouse: true
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    text: CanvasInlineLooks.text(block)
    font: CanvasInlineLooks.textFont
    color: Environment.palette.primary
}
