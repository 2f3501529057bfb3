import QtQuick
import HelvaneUI

// The notice for a kind of block this version does not draw: its kind
// word, and the block's text when it has one.
Column {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property var look: CanvasInlineLooks.unsupported(block)

    spacing: 3

    Text {
        width: root.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.look.notice
        font: CanvasInlineLooks.noticeFont
        color: root.Environment.palette.muted
    }
    Text {
        visible: root.look.hasText
        width: root.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.look.text
        font: CanvasInlineLooks.itemFont
        color: root.Environment.palette.primary
    }
}
