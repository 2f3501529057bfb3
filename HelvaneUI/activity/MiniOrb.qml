import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The orb as a 20-point mark in one of five moods. It moves by its window's
// shared timeline, at most 30 frames a second, and stands still under
// static render or reduce motion, or while it is not shown.
Item {
    id: root

    property int mood: MiniOrbMood.Idle
    property real level: 0

    readonly property real size: OrbLooks.miniOrbSize
    readonly property var look: OrbLooks.miniOrb(mood, level, ticker.seconds)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    MiniOrbTicker {
        id: ticker
        objectName: "miniOrbTicker"
        paused: root.Environment.isStaticRender || root.Environment.reduceMotion
    }

    Item {
        objectName: "miniOrbMark"
        width: root.size
        height: root.size
        y: root.look.bob

        SoftShadow {
            anchors.fill: parent
            radius: root.size / 2
            color: root.look.glowColour
            blur: root.look.glowRadius
        }

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: root.look.lightX; centerY: root.look.lightY; centerRadius: root.look.lightTo
                    focalX: root.look.lightX; focalY: root.look.lightY; focalRadius: root.look.lightFrom
                    GradientStop { position: 0; color: OrbLooks.ballColours[0] }
                    GradientStop { position: 0.5; color: OrbLooks.ballColours[1] }
                    GradientStop { position: 1; color: OrbLooks.ballColours[2] }
                }
                PathSvg { path: ShapePaths.roundedRect(root.size, root.size, root.size / 2) }
            }
        }

        Row {
            objectName: "miniOrbEyes"
            visible: !root.look.smiles
            spacing: root.look.eyeGap
            x: (root.size - width) / 2 + root.look.eyeShift
            y: (root.size - height) / 2 - root.look.eyeLift

            Rectangle {
                width: OrbLooks.miniEyeWidth
                height: root.look.eyeHeight
                radius: width / 2
                antialiasing: true
                color: OrbLooks.eyeColour
            }
            Rectangle {
                width: OrbLooks.miniEyeWidth
                height: root.look.eyeHeight
                radius: width / 2
                antialiasing: true
                color: OrbLooks.eyeColour
            }
        }

        Row {
            objectName: "miniOrbSmile"
            visible: root.look.smiles
            spacing: root.look.eyeGap
            x: (root.size - width) / 2
            y: (root.size - height) / 2 - root.look.eyeLift

            Repeater {
                model: 2
                SmoothShape {
                    width: OrbLooks.smileWidth
                    height: OrbLooks.smileHeight
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: OrbLooks.eyeColour
                        strokeWidth: OrbLooks.smileStroke
                        capStyle: ShapePath.RoundCap
                        PathSvg { path: OrbLooks.smilePath }
                    }
                }
            }
        }
    }
}
