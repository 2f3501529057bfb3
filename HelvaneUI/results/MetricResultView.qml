import QtQuick
import HelvaneUI

// One metric on the result card: a small label, a large value in
// equal-width digits with its change beside it, and the source; read as
// one item.
ResultSurface {
    id: root

    // A metric payload.
    property resultpayload payload
    readonly property var metric: ResultViewLooks.metric(payload, Environment.palette)

    Accessible.role: Accessible.StaticText
    Accessible.name: metric.accessibleName

    Column {
        width: parent.width
        spacing: root.metric.spacing

        PlainText {
            objectName: "metricResultLabel"
            width: parent.width
            text: root.metric.label
            font: root.metric.metaFont
            color: root.metric.secondaryColor
            Accessible.ignored: true
        }
        Item {
            width: parent.width
            height: Math.max(value.height, delta.visible ? delta.y + delta.height : 0)

            PlainText {
                id: value
                objectName: "metricResultValue"
                width: Math.min(implicitWidth, parent.width)
                text: root.metric.value
                font: root.metric.valueFont
                color: root.metric.primaryColor
                Accessible.ignored: true
            }
            Text {
                id: delta
                objectName: "metricResultDelta"
                visible: root.metric.hasDelta
                x: value.width + root.metric.deltaGap
                y: value.baselineOffset - baselineOffset
                textFormat: Text.PlainText
                text: root.metric.delta
                font: root.metric.metaFont
                color: root.metric.secondaryColor
                Accessible.ignored: true
            }
        }
        PlainText {
            objectName: "metricResultSource"
            width: parent.width
            text: root.metric.source
            font: root.metric.sourceFont
            color: root.metric.mutedColor
            Accessible.ignored: true
        }
    }
}
