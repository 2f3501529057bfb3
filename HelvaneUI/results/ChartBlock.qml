import QtQuick
import HelvaneUI

// A series as a chart block: title with date range and unit, the chart, the
// source naming the points without data with the table toggle, and the
// points as a table while it is open. Speaks every point.
Column {
    id: root

    // A series payload.
    property resultpayload payload
    // The notch's form: a lower chart, no bar values, no table toggle.
    property bool compact: false
    // Whether the points are also listed as a table.
    property bool showTable: false
    readonly property var look: ResultBlockLooks.chart(payload, compact, width, Environment.palette)

    spacing: look.spacing
    Accessible.role: Accessible.Grouping
    Accessible.name: look.summary

    Item {
        width: root.width
        height: Math.max(title.height, trailing.height)

        PlainText {
            id: title
            objectName: "chartTitle"
            width: Math.max(0, root.width - trailing.width - root.look.spacing)
            text: root.look.title
            font: root.look.titleFont
            color: root.look.titleColor
        }
        Text {
            id: trailing
            objectName: "chartTrailing"
            anchors.right: parent.right
            y: title.baselineOffset - baselineOffset
            textFormat: Text.PlainText
            text: root.look.trailing
            font: root.look.metaFont
            color: root.look.mutedColor
        }
    }
    SeriesChart {
        objectName: "chartPlot"
        width: root.width
        height: root.look.chartHeight
        geometry: root.look.geometry
        markColor: root.look.markColor
        gridColor: root.look.gridColor
        labelColor: root.look.mutedColor
        annotationColor: root.look.annotationColor
        clearColor: root.look.clearColor
        labelFont: root.look.axisFont
        annotationFont: root.look.annotationFont
        axisTitle: root.look.axisTitle
        axisTitleFont: root.look.axisFont
    }
    Item {
        width: root.width
        height: Math.max(footer.height, toggle.visible ? toggle.height : 0)

        PlainText {
            id: footer
            objectName: "chartFooter"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - (toggle.visible ? toggle.width + root.look.spacing : 0))
            text: root.look.footer
            font: root.look.footerFont
            color: root.look.footerColor
        }
        Text {
            id: toggle
            objectName: "chartTableToggle"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.look.showsToggle
            textFormat: Text.PlainText
            text: root.showTable ? root.look.hideTable : root.look.showTable
            font: root.look.toggleFont
            color: root.look.secondaryColor
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.showTable = !root.showTable

            MouseArea {
                anchors.fill: parent
                onClicked: root.showTable = !root.showTable
            }
        }
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.showTable ? root.look.table : []

        Item {
            required property var modelData
            objectName: "chartTableRow"
            width: root.width
            height: Math.max(category.height, value.height)

            Text {
                id: category
                textFormat: Text.PlainText
                text: parent.modelData.x
                font: root.look.tableFont
                color: root.look.titleColor
            }
            Text {
                id: value
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: parent.modelData.value
                font: root.look.tableFont
                color: root.look.titleColor
            }
        }
    }
}
