import QtQuick
import HelvaneUI
import QtQuick.Shapes

// The notch outline's sides and bottom as an open stroke. Its values never
// animate: a change of `shoulder` or `corner` applies at once.
SmoothShape {
    id: root

    property real shoulder: 14
    property real corner: 24
    property color strokeColor: Environment.palette.border
    property real lineWidth: 1

    ShapePath {
        fillColor: "transparent"
        strokeColor: root.strokeColor
        strokeWidth: root.lineWidth
        capStyle: ShapePath.RoundCap
        PathSvg { path: ShellPaths.rim(root.width, root.height, root.shoulder, root.corner) }
    }
}
