import QtQuick
import HelvaneUI

// Metric tiles side by side, sharing the row's width: the value large,
// under it the label and the delta, red only when it falls.
Row {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property int count: CanvasInlineLooks.metricCount(block)

    spacing: 10

    // One tile per place: a new value at a place rolls into its tile.
    Repeater {
        model: root.count

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Item {
            id: tile
            objectName: "metricTile"
            required property int index
            readonly property var modelData: CanvasInlineLooks.metricTile(root.block, index)
            width: root.count > 0 ? (root.width - root.spacing * (root.count - 1)) / root.count : 0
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
                    objectName: "metricRoll"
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
