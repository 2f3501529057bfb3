import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The face of the orb that stands for the user's own AI: a pearl ball lit
// from the top-left corner of its frame and two dark upright eyes. `gaze`
// moves the pair of eyes (x right, y down, in points); `squint` flattens
// them. It animates nothing itself.
Item {
    id: root

    property real diameter: 57
    property point gaze: Qt.point(0, 0)
    property real squint: 0

    readonly property var face: OrbLooks.face(diameter, squint)

    implicitWidth: diameter
    implicitHeight: diameter
    width: diameter
    height: diameter
    Accessible.ignored: true

    SmoothShape {
        objectName: "orbBall"
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0; centerY: 0; centerRadius: root.face.lightRadius
                focalX: 0; focalY: 0; focalRadius: 0
                GradientStop { position: 0; color: OrbLooks.ballColours[0] }
                GradientStop { position: 0.5; color: OrbLooks.ballColours[1] }
                GradientStop { position: 1; color: OrbLooks.ballColours[2] }
            }
            PathSvg { path: ShapePaths.roundedRect(root.diameter, root.diameter, root.diameter / 2) }
        }
    }

    Row {
        objectName: "orbEyes"
        spacing: root.face.eyeGap
        x: (root.diameter - width) / 2 + root.gaze.x
        y: (root.diameter - height) / 2 + root.gaze.y

        Rectangle {
            objectName: "orbEye"
            width: root.face.eyeWidth
            height: Math.max(root.face.eyeHeight, 0)
            radius: width / 2
            antialiasing: true
            color: OrbLooks.eyeColour
        }
        Rectangle {
            objectName: "orbEye"
            width: root.face.eyeWidth
            height: Math.max(root.face.eyeHeight, 0)
            radius: width / 2
            antialiasing: true
            color: OrbLooks.eyeColour
        }
    }
}
