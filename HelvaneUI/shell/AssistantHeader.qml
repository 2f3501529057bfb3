pragma ComponentBehavior: Bound

import QtQuick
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
    property bool drawsOrb: true
    readonly property alias look: header
    readonly property alias slot: slotItem

    spacing: HomeAnswerLooks.orbCaptionSpacing

    AssistantHeaderLook {
        id: header
        shell: root.shell
        scale: root.orbScale
        working: root.working
        status: root.status
        caption: root.caption
    }

    // Where the orb stands; a host that draws the orb itself (the home's
    // one orb) turns `drawsOrb` off and stands it on this slot.
    Item {
        id: slotItem
        objectName: "assistantOrbSlot"
        anchors.horizontalCenter: parent.horizontalCenter
        width: header.frameWidth
        height: header.frameHeight

        Repeater {
            model: root.drawsOrb ? 1 : 0
            AssistantOrb {
                objectName: "assistantOrb"
                anchors.fill: parent
                look: header
                orbScale: header.scale
                swell: header.swell
                glow: header.glowOpacity
                draft: header.orbDraft
                listening: header.orbListening
                level: header.orbLevel
                working: header.orbWorking
                nodding: header.orbNodding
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
