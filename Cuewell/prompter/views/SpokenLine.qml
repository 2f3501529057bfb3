import QtQuick
import HelvaneUI
import Cuewell

// A line coloured as it is read, wrapping as one paragraph of plain-text
// words, cut after `maxLines` lines; it may shrink to `smallest` of its size
// to fit them. Each word keeps its item while the line grows, so the lit
// colours move smoothly from word to word.
Item {
    id: root

    property var pieces: []
    property real size: 22
    property int weight: Font.DemiBold
    property int maxLines: 2
    property real smallest: 1
    property real extraSpacing: 0
    readonly property real lineHeight: metrics.height + extraSpacing
    readonly property motion colourMotion: PanelLook.lineMotion

    implicitWidth: flow.implicitWidth
    implicitHeight: Math.min(flow.implicitHeight, maxLines * lineHeight)
    clip: true

    FontMetrics {
        id: metrics
        font.family: Fonts.family
        font.pixelSize: TextFit.pieces(root.pieces, root.size, root.weight, root.width, root.maxLines, root.smallest)
        font.weight: root.weight
    }

    Flow {
        id: flow
        width: root.width
        Repeater {
            model: KeyedRows {
                values: root.pieces
            }
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Text {
                id: piece
                required property var value
                height: root.lineHeight
                rightPadding: piece.value.spaceAfter ? metrics.advanceWidth(" ") : 0
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: piece.value.text
                color: piece.value.colour
                font: metrics.font

                Behavior on color {
                    enabled: root.colourMotion.animated && !root.Environment.reduceMotion
                             && !root.Environment.isStaticRender
                    ColorAnimation { duration: root.colourMotion.duration; easing: root.colourMotion.easing }
                }
            }
        }
    }
}
