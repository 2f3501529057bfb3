import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import HelvaneUI

// The dictation button: a microphone while idle, a bright capsule with the
// live bars and a glow that follows the level while listening. A click or
// any activation is `clicked`; with `hasHold`, the space key held on the
// focused button is `holding(true)` once as it goes down and
// `holding(false)` once as it comes up, and without it the key passes on.
// It sits on the composer's lit surface, so its idle symbol takes the dark
// palette in both schemes.
FocusableButton {
    id: root

    property bool listening: false
    property real level: 0
    property bool hasHold: false
    signal holding(bool down)

    readonly property var glow: DictationLooks.glow(listening, level)

    focusPolicy: Qt.StrongFocus
    ringRadius: height / 2
    hoverEnabled: !Environment.isStaticRender
    implicitWidth: listening ? DictationLooks.micListeningWidth : DictationLooks.micIdleWidth
    implicitHeight: DictationLooks.micHeight
    Accessible.name: DictationLooks.micLabel(listening)
    Accessible.description: DictationLooks.micHelp(listening)
    ToolTip.text: DictationLooks.micHelp(listening)
    ToolTip.visible: HoverMoves.pointed

    Behavior on implicitWidth {
        enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
        NumberAnimation { duration: DictationLooks.micMotion.duration; easing: DictationLooks.micMotion.easing }
    }

    HoldKey {
        id: holdKey
        hold: root.hasHold
        onHolding: down => root.holding(down)
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space) {
            event.accepted = holdKey.press(event.isAutoRepeat)
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space) {
            event.accepted = holdKey.release(event.isAutoRepeat)
        }
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            visible: root.listening
            color: DictationLooks.micGlowColour
            opacity: root.glow.opacity
            blur: root.glow.radius
            radius: height / 2
        }
        Rectangle {
            anchors.fill: parent
            visible: !root.listening
            radius: height / 2
            color: DictationLooks.idleFill
        }
        SmoothShape {
            objectName: "micCapsule"
            anchors.fill: parent
            visible: root.listening
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: root.width; y2: root.height
                    GradientStop { position: 0; color: DictationLooks.capsuleTop }
                    GradientStop { position: 0.5; color: DictationLooks.capsuleMiddle }
                    GradientStop { position: 1; color: DictationLooks.capsuleBottom }
                }
                PathSvg { path: ShapePaths.roundedRect(root.width, root.height, root.height / 2) }
            }
        }
    }

    contentItem: Item {
        LiveBars {
            objectName: "micBars"
            anchors.centerIn: parent
            width: DictationLooks.barsWidth
            height: DictationLooks.barsHeight
            visible: root.listening
            level: root.level
            color: DictationLooks.micBars
        }
        Symbol {
            anchors.centerIn: parent
            visible: !root.listening
            name: DictationLooks.micSymbol
            size: DictationLooks.micSymbolFont.pixelSize
            color: LitSurfaceLook.palette.secondary
        }
    }
}
