import QtQuick
import QtQuick.Controls
import HelvaneUI

// The user's AI as a living orb: its face at `orbScale`, swollen on the
// level's spring by a talk's `swell`, a glow behind it while a spoken
// answer is heard, and, while `look` is given, a button whose tap bounces
// it and starts the host's voice input.
FocusableButton {
    id: root

    property AssistantHeaderLook look: null
    property string orbName: "assistantHomeOrb"
    property real orbScale: 1
    property real swell: 1
    property real glow: 0
    property string draft: ""
    property bool listening: false
    property real level: 0
    property bool working: false
    property bool hasUnseenResults: false
    property bool nodding: false
    property var nod: null
    readonly property bool tappable: look !== null
    readonly property alias face: orb
    property real bounce: 1

    ringRadius: width / 2
    focusPolicy: root.tappable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.tappable ? root.look.help : ""
    Accessible.ignored: !root.tappable
    ToolTip.delay: ShellPageLooks.tooltipDelay
    ToolTip.visible: HoverMoves.pointed && root.tappable
    ToolTip.text: root.tappable ? root.look.help : ""
    onClicked: if (root.tappable) root.look.tap()
    background: Item {}
    contentItem: Item {}

    // The talk's swell, eased on the level's spring.
    property real shownSwell: root.swell
    Behavior on shownSwell {
        enabled: !root.Environment.isStaticRender
        NumberAnimation {
            duration: HomeAnswerLooks.levelMotion.duration
            easing: HomeAnswerLooks.levelMotion.easing
        }
    }

    SoftShadow {
        objectName: "assistantGlow"
        anchors.centerIn: parent
        width: orb.width * root.orbScale * root.shownSwell
        height: width
        radius: width / 2
        blur: HomeAnswerLooks.orbGlowBlur
        color: HomeAnswerLooks.orbGlow
        opacity: root.glow
        visible: opacity > 0
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: HomeAnswerLooks.levelMotion.duration
                easing: HomeAnswerLooks.levelMotion.easing
            }
        }
    }
    HomeOrb {
        id: orb
        objectName: root.orbName
        // On the button's centre exactly, also between whole points.
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        scale: root.orbScale * root.shownSwell * root.bounce
        draft: root.draft
        listening: root.listening
        level: root.level
        working: root.working
        hasUnseenResults: root.hasUnseenResults
        nodding: root.nodding
        nod: root.nod
    }

    SequentialAnimation {
        id: bounceAnimation
        NumberAnimation {
            target: root
            property: "bounce"
            to: HomeAnswerLooks.bounceScale
            duration: HomeAnswerLooks.bounceMotion.duration
            easing: HomeAnswerLooks.bounceMotion.easing
        }
        NumberAnimation {
            target: root
            property: "bounce"
            to: 1
            duration: HomeAnswerLooks.bounceMotion.duration
            easing: HomeAnswerLooks.bounceMotion.easing
        }
    }
    // Only a new tap bounces it, not a look handed over or a shell set.
    property int poked: 0
    onLookChanged: poked = root.look ? root.look.poke : 0
    Connections {
        target: root.look
        function onPokeChanged() {
            const poke = root.look.poke
            if (poke !== root.poked && !root.Environment.isStaticRender) bounceAnimation.restart()
            root.poked = poke
        }
    }
}
