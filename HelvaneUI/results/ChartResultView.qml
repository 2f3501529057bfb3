import QtQuick
import HelvaneUI

// A series on the result card: title and confidence, the chart (bars, or a
// curve without dots), the source; the card speaks every point.
ResultSurface {
    id: root

    // A series payload.
    property resultpayload payload
    readonly property var look: ResultViewLooks.chart(payload, contentWidth, Environment.palette)

    Accessible.role: Accessible.StaticText
    Accessible.name: look.summary

    Column {
        id: content
        width: parent.width
        spacing: root.look.spacing

        Item {
            width: content.width
            height: Math.max(title.height, confidence.height)

            PlainText {
                id: title
                objectName: "chartResultTitle"
                width: Math.max(0, content.width - confidence.width - root.look.spacing)
                text: root.look.title
                font: root.look.titleFont
                color: root.look.primaryColor
                Accessible.ignored: true
            }
            Text {
                id: confidence
                objectName: "chartResultConfidence"
                anchors.right: parent.right
                anchors.verticalCenter: title.verticalCenter
                textFormat: Text.PlainText
                text: root.look.confidence
                font: root.look.smallFont
                color: root.look.mutedColor
                Accessible.ignored: true
            }
        }
        SeriesChart {
            objectName: "chartResultPlot"
            width: content.width
            height: root.look.chartHeight
            geometry: root.look.geometry
            markColor: root.look.markColor
            gridColor: root.look.gridColor
            labelColor: root.look.mutedColor
            clearColor: root.look.clearColor
            labelFont: root.look.axisFont
        }
        PlainText {
            objectName: "chartResultSource"
            width: content.width
            text: root.look.source
            font: root.look.smallFont
            color: root.look.mutedColor
            Accessible.ignored: true
        }
    }
}
