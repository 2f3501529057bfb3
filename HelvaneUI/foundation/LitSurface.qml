import QtQuick
import HelvaneUI
import QtQuick.Shapes

// The dark lit card surface other views stand on: a near-black fill, a
// white sheen that `strength` multiplies, an optional tint glowing from the
// top-leading corner, and a fine inner border. Content goes inside.
Item {
    id: root

    property real radius: LitSurfaceLook.radius
    property color tint: "transparent"
    property bool tinted: false
    property real strength: 1

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: LitSurfaceLook.base
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: LitSurfaceLook.sheenTopColor(root.strength) }
            GradientStop { position: 1; color: LitSurfaceLook.sheenBottomColor(root.strength) }
        }
    }
    SmoothShape {
        anchors.fill: parent
        visible: root.tinted
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0; centerY: 0; centerRadius: LitSurfaceLook.tintReach
                focalX: 0; focalY: 0; focalRadius: 0
                GradientStop { position: 0; color: LitSurfaceLook.tintGlow(root.tint) }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, root.radius) }
        }
    }
    SmoothShape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.height
                GradientStop { position: 0; color: LitSurfaceLook.borderTopColor }
                GradientStop { position: 1; color: LitSurfaceLook.borderBottomColor }
            }
            PathSvg { path: ShapePaths.innerBorder(root.width, root.height, root.radius, LitSurfaceLook.borderWidth) }
        }
    }
}
