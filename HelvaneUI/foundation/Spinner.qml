import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A small indeterminate progress mark: an arc over 70 % of a circle that
// turns while live and stands still in a static render.
Item {
    id: root

    implicitWidth: 12
    implicitHeight: 12

    SmoothShape {
        id: arc
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.Environment.palette.secondary
            strokeWidth: 1.5
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: root.width / 2 - 0.75; radiusY: root.height / 2 - 0.75
                startAngle: -90; sweepAngle: 360 * 0.7
            }
        }
        RotationAnimator on rotation {
            running: !root.Environment.isStaticRender && root.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
