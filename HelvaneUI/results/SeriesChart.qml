import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A result chart drawn from its geometry (`seriesChartRecord`): grid lines
// and value labels at the leading edge, category labels below, the bars or
// the line with its dots, and the value labels over the bars. Hidden from
// assistive technology: the view around it speaks the points.
Item {
    id: root

    property var geometry: ({})
    property color markColor: Environment.palette.secondary
    property color gridColor: Environment.palette.border
    property color labelColor: Environment.palette.muted
    property color annotationColor: Environment.palette.secondary
    property color clearColor: Environment.palette.background
    property font labelFont: Fonts.meta
    property font annotationFont: Fonts.meta
    // The y axis title, turned along the leading edge; none when empty.
    property string axisTitle
    property font axisTitleFont: Fonts.meta

    Accessible.ignored: true

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.geometry.ticks ?? []

        Item {
            required property var modelData

            Rectangle {
                x: root.geometry.plotX
                y: modelData.y
                width: root.geometry.plotWidth
                height: root.geometry.gridWidth
                color: root.gridColor
            }
            Text {
                x: root.geometry.plotX - root.geometry.labelGap - width
                y: modelData.y - height / 2
                textFormat: Text.PlainText
                text: modelData.label
                font: root.labelFont
                color: root.labelColor
            }
        }
    }
    Repeater {
        model: root.geometry.labels ?? []

        Text {
            required property var modelData
            objectName: "chartCategory"
            x: modelData.x - width / 2
            y: root.geometry.plotY + root.geometry.plotHeight + root.geometry.labelGap
            textFormat: Text.PlainText
            text: modelData.text
            font: root.labelFont
            color: root.labelColor
        }
    }
    Repeater {
        model: root.geometry.bars ?? []

        Rectangle {
            required property var modelData
            required property int index
            objectName: "chartBar" + index
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: modelData.radius
            antialiasing: true
            color: root.markColor
        }
    }
    Repeater {
        model: root.geometry.annotations ?? []

        Text {
            required property var modelData
            objectName: "chartBarValue"
            x: modelData.x - width / 2
            y: modelData.bottom - height
            textFormat: Text.PlainText
            text: modelData.text
            font: root.annotationFont
            color: root.annotationColor
        }
    }
    SmoothShape {
        objectName: "chartLinePath"
        anchors.fill: parent
        visible: (root.geometry.linePath ?? "").length > 0

        ShapePath {
            strokeColor: root.markColor
            strokeWidth: root.geometry.lineWidth ?? 0
            fillColor: root.clearColor
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.geometry.linePath ?? "" }
        }
    }
    Repeater {
        model: root.geometry.dots ?? []

        Rectangle {
            required property var modelData
            objectName: "chartDot"
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: root.geometry.dotSide
            height: width
            radius: width / 2
            antialiasing: true
            color: root.markColor
        }
    }
    Text {
        objectName: "chartAxisTitle"
        visible: root.axisTitle.length > 0
        x: (height - width) / 2
        y: root.geometry.plotY + root.geometry.plotHeight / 2 - height / 2
        rotation: -90
        textFormat: Text.PlainText
        text: root.axisTitle
        font: root.axisTitleFont
        color: root.labelColor
    }
}
