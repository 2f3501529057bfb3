import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The living mascot of the user's own AI: the orb's face in a faint bluish
// glow, looking around, blinking, following the pointer, looking at the
// text while the user types, leaning in while voice input listens and
// nodding along with the user's voice. It is decorative. Its motion steps
// on the window's shared timeline, at most 30 frames a second.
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
        onPointChanged: if (HoverMoves.pointed) orb.hoverAt(point.position)
        HoverMoves.onPointedChanged: HoverMoves.pointed ? orb.hoverAt(point.position) : orb.hoverLeft()
    }

    MiniOrbTicker {
        objectName: "homeOrbFrames"
        paused: !orb.redrawing
        onSecondsChanged: orb.advanceFrame()
    }
    PacedNumber { id: pacedGlow; target: orb.glowOpacity; motion: HomeOrbLooks.listeningMotion; still: root.Environment.reduceMotion || root.Environment.isStaticRender }
    PacedNumber { id: pacedGazeX; target: orb.gaze.x; motion: orb.gazeMotion }
    PacedNumber { id: pacedGazeY; target: orb.gaze.y; motion: orb.gazeMotion }
    PacedNumber { id: pacedSquint; target: orb.squint; motion: orb.squintMotion }
    PacedNumber { id: pacedTilt; target: orb.tilt; motion: orb.leanMotion }
    PacedNumber { id: pacedOffsetX; target: orb.offset.x; motion: orb.leanMotion }
    PacedNumber { id: pacedOffsetY; target: orb.offset.y; motion: orb.leanMotion }

    Shape {
        objectName: "homeOrbGlow"
        anchors.centerIn: parent
        width: HomeOrbLooks.glowDiameter
        height: HomeOrbLooks.glowDiameter
        opacity: pacedGlow.value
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
        readonly property real gazeX: pacedGazeX.value
        readonly property real gazeY: pacedGazeY.value
        readonly property real squint: pacedSquint.value
        readonly property real tilt: pacedTilt.value
        readonly property real offsetX: pacedOffsetX.value
        readonly property real offsetY: pacedOffsetY.value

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

    MiniOrbTicker {
        id: dotTicker
        paused: !dot.animates
    }
    LiveDot {
        id: dot
        objectName: "homeOrbDot"
        visible: root.working && !root.listening
        active: visible
        pulseGiven: true
        pulse: LiveMarks.pulseAt(dotTicker.seconds)
        color: HomeOrbLooks.dotColour
        size: HomeOrbLooks.dotSize
        x: root.width / 2 + HomeOrbLooks.dotShift.x - size / 2
        y: root.height / 2 + HomeOrbLooks.dotShift.y - size / 2
    }
}
