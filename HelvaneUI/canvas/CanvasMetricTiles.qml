import QtQuick
import HelvaneUI

// Metric tiles side by side, sharing the row's width: the value large,
// under it the label and the delta, red only when it falls.
Row {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property var tiles: CanvasInlineLooks.metrics(block)

    spacing: 10

    Repeater {
        model: root.tiles

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Item {
            id: tile
            required property var modelData
            width: root.tiles.length > 0 ? (root.width - root.spacing * (root.tiles.length - 1)) / root.tiles.length : 0
            implicitHeight: tileColumn.implicitHeight + 20

            Rectangle {
                anchors.fill: parent
                radius: CanvasInlineLooks.tileRadius
                color: CanvasInlineLooks.tileFill
            }
            Column {
                id: tileColumn
                x: 10
                y: 10
                width: tile.width - 20
                spacing: 2

                MetricRoll {
                    width: parent.width
                    value: tile.modelData.value
                    font: CanvasInlineLooks.valueFont
                    color: root.Environment.palette.primary
                }
                Row {
                    spacing: 4
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: tile.modelData.label
                        font: CanvasInlineLooks.labelFont
                        color: root.Environment.palette.secondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.modelData.hasDelta
                        textFormat: Text.PlainText
                        text: tile.modelData.delta
                        font: CanvasInlineLooks.deltaFont
                        color: tile.modelData.deltaColor
                    }
                }
            }
        }
    }
}
