import QtQuick
import HelvaneUI
import Cuewell

// One line of the live strip, drawn as its kind asks: the exact words to
// read, a cue or comment after its symbol, or a reply under "You asked: ".
Item {
    id: root

    property var look: ({})
    // How far the text may shrink to fit its lines (1: never).
    property real minScale: 1
    readonly property int drawing: look.drawing === undefined ? PanelKinds.Reading : look.drawing

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: root.look.replySpacing || 0

        PlainText {
            width: parent.width
            visible: root.drawing === PanelKinds.Reply
            text: root.look.header || ""
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            color: Environment.palette.muted
            font.family: Fonts.family
            font.pixelSize: Math.round(root.look.headerSize || 10.5)
            font.weight: Font.Medium
        }

        Row {
            width: parent.width
            spacing: root.drawing === PanelKinds.Marked ? root.look.markSpacing : 0
            Symbol {
                visible: root.drawing === PanelKinds.Marked
                y: (spoken.lineHeight - height) / 2
                name: root.look.symbol || ""
                size: root.look.symbolSize || 12
                color: PanelLook.accent
            }
            SpokenLine {
                id: spoken
                width: parent.width - (root.drawing === PanelKinds.Marked ? root.look.symbolSize + root.look.markSpacing : 0)
                pieces: root.look.pieces || []
                size: root.look.textSize || 22
                weight: root.look.textWeight || Font.DemiBold
                maxLines: root.look.maxLines || 2
                smallest: root.minScale
                extraSpacing: root.look.lineSpacing || 0
            }
        }
    }
}
