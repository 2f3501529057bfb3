import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A chart block: bars, or a line over a faint area, of labelled values in
// working blue on translucent axes in the window's scheme, 150 tall and as
// wide as it is given. When it comes on screen the values rise from 0 on a
// spring; a static render draws them whole.
Item {
    id: root

    // "line" draws the line; anything else bars.
    property string style: "bar"
    // The series' name, or undefined.
    property var unit
    // [{label, value}]
    property var points: []
    property canvascontext context

    property real chartHeight: ChartTableLooks.chartHeight
    // Whether the values rise when the chart comes on screen; a chart that
    // does not is raised by its owner through `rise`.
    property bool risesOnShow: true
    // From 0 to 1 (past it while the spring overshoots) as the values rise.
    property real rise: 0
    readonly property var axes: ChartTableLooks.chartAxes(style, unit, points, width, chartHeight)
    readonly property var marks: ChartTableLooks.chartMarks(style, points, axes, rise, Environment.isStaticRender)

    implicitHeight: chartHeight
    Accessible.role: Accessible.Chart
    Accessible.name: axes.series

    SequentialAnimation {
        id: rising
        PauseAnimation { duration: ChartTableLooks.chartRise.delay }
        NumberAnimation {
            target: root
            property: "rise"
            from: 0
            to: 1
            duration: ChartTableLooks.chartRise.duration
            easing: ChartTableLooks.chartRise.easing
        }
    }
    Component.onCompleted: {
        if (risesOnShow) {
            rising.start()
        }
    }

    Repeater {
        model: root.axes.ticks

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Item {
            required property var modelData
            y: modelData.y

            Rectangle {
                x: root.axes.plotX
                width: root.axes.plotWidth
                height: 1
                color: ChartTableLooks.chartGridLine(root.Environment.palette)
            }
            Text {
                width: root.axes.plotX - ChartTableLooks.chartLabelGap
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: parent.modelData.label
                font: ChartTableLooks.chartLabelFont
                color: ChartTableLooks.chartYLabel(root.Environment.palette)
            }
        }
    }
    Repeater {
        model: root.axes.labels
        Text {
            required property var modelData
            x: modelData.x - width / 2
            y: root.axes.plotY + root.axes.plotHeight + ChartTableLooks.chartLabelGap / 2
            textFormat: Text.PlainText
            text: modelData.text
            font: ChartTableLooks.chartLabelFont
            color: ChartTableLooks.chartXLabel(root.Environment.palette)
        }
    }

    Repeater {
        // As many as the marks have, so a bar never outlives its mark.
        model: root.axes.isLine ? 0 : root.marks.bars.length
        Rectangle {
            required property int index
            readonly property var bar: root.marks.bars[index]

            objectName: "chartBar" + index
            x: bar.x
            y: bar.y
            width: bar.width
            height: bar.height
            radius: bar.radius
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: ChartTableLooks.chartBarTop }
                GradientStop { position: 1; color: ChartTableLooks.chartBlue }
            }
        }
    }
    SmoothShape {
        visible: root.axes.isLine
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: root.marks.areaTop
                x2: 0; y2: root.marks.areaBottom
                GradientStop { position: 0; color: ChartTableLooks.chartAreaTop }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: root.marks.area }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: ChartTableLooks.chartBlue
            strokeWidth: ChartTableLooks.chartLineWidth
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.marks.line }
        }
    }
}
