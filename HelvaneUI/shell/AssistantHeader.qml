import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import HelvaneUI

// The user's AI as a small living orb beside an answer on the home, with a
// short caption under it: what the AI is doing while it works, or the
// spoken caption while a talk runs. A tap bounces the orb and starts the
// host's voice input.
Column {
    id: root

    property NotchShellModel shell
    property real orbScale: 1
    property bool working: false
    property bool status: true
    property bool caption: true
    // The talk's reading of the store, for its caption.
    property TalkStageModel talk: TalkStageModel {}
    readonly property alias look: header

    spacing: HomeAnswerLooks.orbCaptionSpacing

    AssistantHeaderLook {
        id: header
        shell: root.shell
        scale: root.orbScale
        working: root.working
        status: root.status
        caption: root.caption
    }

    T.AbstractButton {
        id: orbButton
        objectName: "assistantOrb"
        anchors.horizontalCenter: parent.horizontalCenter
        width: header.frameWidth
        height: header.frameHeight
        Accessible.role: Accessible.Button
        Accessible.name: header.help
        ToolTip.delay: ShellPageLooks.tooltipDelay
        ToolTip.visible: hovered
        ToolTip.text: header.help
        onClicked: header.tap()
        background: Item {}
        contentItem: Item {}

        // The talk's swell, eased on the level's spring.
        property real swell: header.orbScale
        Behavior on swell {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: HomeAnswerLooks.levelMotion.duration
                easing: HomeAnswerLooks.levelMotion.easing
            }
        }
        property real bounce: 1

        SoftShadow {
            objectName: "assistantGlow"
            anchors.centerIn: parent
            width: orb.width * orbButton.swell
            height: width
            radius: width / 2
            blur: HomeAnswerLooks.orbGlowBlur
            color: HomeAnswerLooks.orbGlow
            opacity: header.glowOpacity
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
            objectName: "assistantHomeOrb"
            anchors.centerIn: parent
            scale: orbButton.swell * orbButton.bounce
            draft: header.orbDraft
            listening: header.orbListening
            level: header.orbLevel
            working: header.orbWorking
            hasUnseenResults: false
            nodding: header.orbNodding
        }

        SequentialAnimation {
            id: bounceAnimation
            NumberAnimation {
                target: orbButton
                property: "bounce"
                to: HomeAnswerLooks.bounceScale
                duration: HomeAnswerLooks.bounceMotion.duration
                easing: HomeAnswerLooks.bounceMotion.easing
            }
            NumberAnimation {
                target: orbButton
                property: "bounce"
                to: 1
                duration: HomeAnswerLooks.bounceMotion.duration
                easing: HomeAnswerLooks.bounceMotion.easing
            }
        }
        Connections {
            target: header
            function onPokeChanged() {
                if (!root.Environment.isStaticRender) bounceAnimation.restart()
            }
        }
    }

    TalkCaption {
        objectName: "assistantTalkCaption"
        visible: header.captionKind === "talk"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, HomeAnswerLooks.talkCaptionWidth)
        talk: root.talk
    }

    Text {
        objectName: "assistantStatus"
        visible: header.captionKind === "status"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, HomeAnswerLooks.talkCaptionWidth)
        textFormat: Text.PlainText
        text: header.statusText
        font: HomeAnswerLooks.statusFont
        color: root.Environment.palette.secondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: HomeAnswerLooks.statusLines
        elide: Text.ElideRight
        Behavior on text {
            enabled: !root.Environment.isStaticRender
            SequentialAnimation {
                NumberAnimation {
                    target: statusFade
                    property: "opacity"
                    to: 0
                    duration: HomeAnswerLooks.statusMotion.duration / 2
                    easing: HomeAnswerLooks.statusMotion.easing
                }
                PropertyAction {}
                NumberAnimation {
                    target: statusFade
                    property: "opacity"
                    to: 1
                    duration: HomeAnswerLooks.statusMotion.duration / 2
                    easing: HomeAnswerLooks.statusMotion.easing
                }
            }
        }
        id: statusFade
    }
}
