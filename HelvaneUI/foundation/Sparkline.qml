import QtQuick
import HelvaneUI
import QtQuick.Shapes

// A tiny line chart of values in order; null values are gaps.
Item {
    id: root

    property var values: []
    property color color: Environment.palette.success

    readonly property var geometry: LiveMarks.sparkline(values, width, height)

    Accessible.ignored: true

    SmoothShape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.color
            strokeWidth: 1.5
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.geometry.line }
        }
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.height
                GradientStop { position: 0; color: SurfaceColours.sparklineFillTop(root.color) }
                GradientStop { position: 1; color: SurfaceColours.sparklineFillBottom(root.color) }
            }
            PathSvg { path: root.geometry.fill }
        }
    }
    Rectangle {
        visible: root.geometry.hasEndDot
        width: 4
        height: 4
        radius: 2
        color: root.color
        x: root.geometry.endX - 2
        y: root.geometry.endY - 2
    }
}
