import QtQuick
import HelvaneUI

// A line coloured as it is read, wrapping as one paragraph of plain-text
// words, cut after `maxLines` lines.
Item {
    id: root

    property var pieces: []
    property real size: 22
    property int weight: Font.DemiBold
    property int maxLines: 2
    property real extraSpacing: 0
    readonly property real lineHeight: metrics.height + extraSpacing

    implicitWidth: flow.implicitWidth
    implicitHeight: Math.min(flow.implicitHeight, maxLines * lineHeight)
    clip: true

    FontMetrics {
        id: metrics
        font.family: Fonts.family
        font.pixelSize: Math.round(root.size)
        font.weight: root.weight
    }

    Flow {
        id: flow
        width: root.width
        Repeater {
            model: root.pieces
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Text {
                id: piece
                required property var modelData
                height: root.lineHeight
                rightPadding: piece.modelData.spaceAfter ? metrics.advanceWidth(" ") : 0
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: piece.modelData.text
                color: piece.modelData.colour
                font: metrics.font
            }
        }
    }
}
