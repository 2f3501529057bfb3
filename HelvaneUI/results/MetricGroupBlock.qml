import QtQuick
import HelvaneUI

// A row of up to four metrics, each a large value over a small label, in
// equal shares of the width, with a thin rule before all but the first.
Item {
    id: root

    // A metric group payload.
    property resultpayload payload
    property bool compact: false
    readonly property var look: ResultBlockLooks.metricGroup(payload, compact, Environment.palette)
    readonly property real frameWidth: look.cells.length > 0 ? Math.max(0, width - look.gaps) / look.cells.length : 0

    implicitHeight: cells.height + 2 * look.verticalPadding

    Row {
        id: cells
        y: root.look.verticalPadding

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.look.cells

            Item {
                id: cell
                required property var modelData
                required property int index

                objectName: "metricCell" + index
                width: modelData.leadingPadding + root.frameWidth
                height: texts.height
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.accessibleName

                Column {
                    id: texts
                    x: cell.modelData.leadingPadding
                    width: root.frameWidth
                    spacing: root.look.cellSpacing

                    PlainText {
                        objectName: "metricValue"
                        width: parent.width
                        text: cell.modelData.value
                        font: root.look.valueFont
                        color: root.look.valueColor
                        Accessible.ignored: true
                    }
                    PlainText {
                        objectName: "metricLabel"
                        width: parent.width
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        text: cell.modelData.label
                        font: root.look.labelFont
                        color: root.look.labelColor
                        Accessible.ignored: true
                    }
                }
                Rectangle {
                    objectName: "metricRule"
                    visible: cell.modelData.rule
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.look.ruleWidth
                    height: root.look.ruleHeight
                    color: root.look.ruleColor
                }
            }
        }
    }
}
