import QtQuick
import HelvaneUI
import QtQuick.Shapes

// A rounded shape filled with the update bar's pearl gradient, from the
// top-leading to the bottom-trailing corner.
SmoothShape {
    id: root

    property real radius: height / 2

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: root.width; y2: root.height
            GradientStop { position: 0; color: UpdateBar.pearlStart }
            GradientStop { position: 0.5; color: UpdateBar.pearlMiddle }
            GradientStop { position: 1; color: UpdateBar.pearlEnd }
        }
        PathSvg { path: ShapePaths.roundedRect(root.width, root.height, root.radius) }
    }
}
