import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The application's icon picture at an edge of `size`: a dark rounded tile
// with a faint rim and a shadow, a soft glow, and the orb's face looking
// slightly up and to the right.
Item {
    id: root

    property real size: 1024

    readonly property var art: OrbLooks.iconArt(size)

    implicitWidth: size
    implicitHeight: size

    Item {
        objectName: "iconTile"
        anchors.centerIn: parent
        width: root.art.tile
        height: root.art.tile

        SoftShadow {
            anchors.fill: parent
            radius: root.art.cornerRadius
            color: root.art.tileShadow
            blur: root.art.tileShadowBlur
            offsetY: root.art.tileShadowDrop
        }
        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: 0; y2: root.art.tile
                    GradientStop { position: 0; color: root.art.tileTop }
                    GradientStop { position: 1; color: root.art.tileBottom }
                }
                PathSvg { path: ShapePaths.roundedRect(root.art.tile, root.art.tile, root.art.cornerRadius) }
            }
            ShapePath {
                strokeColor: "transparent"
                fillRule: ShapePath.OddEvenFill
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: 0; y2: root.art.tile
                    GradientStop { position: 0; color: root.art.rimTop }
                    GradientStop { position: 1; color: root.art.rimBottom }
                }
                PathSvg {
                    path: ShapePaths.innerBorder(root.art.tile, root.art.tile, root.art.cornerRadius, root.art.rim)
                }
            }
        }
    }

    SoftShadow {
        objectName: "iconGlow"
        anchors.centerIn: parent
        width: root.art.glowWidth
        height: root.art.glowWidth
        radius: width / 2
        color: root.art.glow
        blur: root.art.glowBlur
    }

    Item {
        anchors.centerIn: parent
        width: root.art.face
        height: root.art.face

        SoftShadow {
            anchors.fill: parent
            radius: width / 2
            color: root.art.faceShadow
            blur: root.art.faceShadowBlur
            offsetY: root.art.faceShadowDrop
        }
        AgentOrbBody {
            objectName: "iconFace"
            diameter: root.art.face
            gaze: root.art.gaze
            squint: 0
        }
    }
}
