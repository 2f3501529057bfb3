import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A square tile with a glyph (a letter, an emoji or a short text), lit from
// the top by its tint.
Item {
    id: root

    property string glyph
    property real size: 32
    property var tint: null

    readonly property var look: ThemeLooks.glyphTile(size, tint)
    readonly property real radius: size * 0.3

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.look.fill
    }
    SmoothShape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.size / 2; centerY: 0; centerRadius: root.size
                focalX: root.size / 2; focalY: 0; focalRadius: 0
                GradientStop { position: 0; color: root.look.glow }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: ShapePaths.roundedRect(root.size, root.size, root.radius) }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.look.rim
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: ShapePaths.innerBorder(root.size, root.size, root.radius, 0.5) }
        }
    }
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.glyph
        font.family: Fonts.family
        font.pixelSize: root.look.glyphSize
        font.weight: Font.DemiBold
        color: root.look.color
    }
}
