import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The living mascot of the user's own AI: the orb's face in a faint bluish
// glow, looking around, blinking, following the pointer, looking at the
// text while the user types, leaning in while voice input listens and
// nodding along with the user's voice. It is decorative.
Item {
    id: root

    property string draft: ""
    property bool listening: false
    property real level: 0
    property bool working: false
    property bool hasUnseenResults: false
    property bool nodding: false
    // null, or a pose {dy, tilt, dx} given from outside.
    property var nod: null

    readonly property alias model: orb

    implicitWidth: HomeOrbLooks.frameWidth
    implicitHeight: HomeOrbLooks.frameHeight
    width: implicitWidth
    height: implicitHeight
    Accessible.ignored: true

    HomeOrbModel {
        id: orb
        draft: root.draft
        listening: root.listening
        level: root.level
        working: root.working
        hasUnseenResults: root.hasUnseenResults
        nodding: root.nodding
        nod: root.nod
        reduceMotion: root.Environment.reduceMotion
        isStaticRender: root.Environment.isStaticRender
        orbFocus: root.OrbFocusScope.nearest
    }

    HoverHandler {
        id: hover
        onPointChanged: if (hovered) orb.hoverAt(point.position)
        onHoveredChanged: if (!hovered) orb.hoverLeft()
    }

    FrameAnimation {
        objectName: "homeOrbFrames"
        running: orb.redrawing
        onTriggered: orb.advanceFrame()
    }

    Shape {
        objectName: "homeOrbGlow"
        anchors.centerIn: parent
        width: HomeOrbLooks.glowDiameter
        height: HomeOrbLooks.glowDiameter
        opacity: orb.glowOpacity
        Behavior on opacity {
            enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
            NumberAnimation { duration: HomeOrbLooks.listeningMotion.duration; easing: HomeOrbLooks.listeningMotion.easing }
        }
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: HomeOrbLooks.glowDiameter / 2; centerY: HomeOrbLooks.glowDiameter / 2
                centerRadius: HomeOrbLooks.glowTo
                focalX: HomeOrbLooks.glowDiameter / 2; focalY: HomeOrbLooks.glowDiameter / 2
                focalRadius: HomeOrbLooks.glowFrom
                GradientStop { position: 0; color: HomeOrbLooks.glowColour }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg {
                path: ShapePaths.roundedRect(HomeOrbLooks.glowDiameter, HomeOrbLooks.glowDiameter,
                                             HomeOrbLooks.glowDiameter / 2)
            }
        }
    }

    Item {
        id: face
        objectName: "homeOrbFace"
        property real gazeX: orb.gaze.x
        property real gazeY: orb.gaze.y
        property real squint: orb.squint
        property real tilt: orb.tilt
        property real offsetX: orb.offset.x
        property real offsetY: orb.offset.y

        Behavior on gazeX { enabled: orb.gazeMotion.animated; NumberAnimation { duration: orb.gazeMotion.duration; easing: orb.gazeMotion.easing } }
        Behavior on gazeY { enabled: orb.gazeMotion.animated; NumberAnimation { duration: orb.gazeMotion.duration; easing: orb.gazeMotion.easing } }
        Behavior on squint { enabled: orb.squintMotion.animated; NumberAnimation { duration: orb.squintMotion.duration; easing: orb.squintMotion.easing } }
        Behavior on tilt { enabled: orb.leanMotion.animated; NumberAnimation { duration: orb.leanMotion.duration; easing: orb.leanMotion.easing } }
        Behavior on offsetX { enabled: orb.leanMotion.animated; NumberAnimation { duration: orb.leanMotion.duration; easing: orb.leanMotion.easing } }
        Behavior on offsetY { enabled: orb.leanMotion.animated; NumberAnimation { duration: orb.leanMotion.duration; easing: orb.leanMotion.easing } }

        width: HomeOrbLooks.faceDiameter
        height: HomeOrbLooks.faceDiameter
        x: (root.width - width) / 2 + offsetX
        y: (root.height - height) / 2 + offsetY
        rotation: tilt

        AgentOrbBody {
            diameter: HomeOrbLooks.faceDiameter
            gaze: Qt.point(face.gazeX, face.gazeY)
            squint: face.squint
        }
    }

    LiveDot {
        objectName: "homeOrbDot"
        visible: root.working && !root.listening
        active: visible
        color: HomeOrbLooks.dotColour
        size: HomeOrbLooks.dotSize
        x: root.width / 2 + HomeOrbLooks.dotShift.x - size / 2
        y: root.height / 2 + HomeOrbLooks.dotShift.y - size / 2
    }
}
