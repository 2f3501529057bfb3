import QtQuick
import HelvaneUI
import QtQuick.Shapes

// A full-window black backdrop with a faint glow just above the top edge.
Rectangle {
    id: root

    color: "black"
    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width * 0.5; centerY: -root.height * 0.1
                centerRadius: 0.6 * Math.max(root.width, root.height)
                focalX: centerX; focalY: centerY; focalRadius: 0
                GradientStop { position: 0; color: SurfaceColours.backdropGlow }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, 0) }
        }
    }
}
