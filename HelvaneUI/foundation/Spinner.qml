import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A small indeterminate progress mark: an arc over 70 % of a circle that
// turns while live and stands still in a static render.
Item {
    id: root

    // The arc's colour; the palette's secondary unless the mark stands on a
    // ground of its own.
    property color color: root.Environment.palette.secondary

    implicitWidth: MarkSizes.spinnerSize
    implicitHeight: MarkSizes.spinnerSize

    SmoothShape {
        id: arc
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.color
            strokeWidth: MarkSizes.spinnerLineWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - MarkSizes.spinnerLineWidth) / 2
                radiusY: (root.height - MarkSizes.spinnerLineWidth) / 2
                startAngle: -90; sweepAngle: MarkSizes.spinnerSweep
            }
        }
        RotationAnimator on rotation {
            running: !root.Environment.isStaticRender && root.visible
            from: 0
            to: 360
            duration: MarkSizes.spinnerTurnMs
            loops: Animation.Infinite
        }
    }
}
