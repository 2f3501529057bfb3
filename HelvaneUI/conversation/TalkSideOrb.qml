import QtQuick
import HelvaneUI

// The talk orb compact, for a host that shows talk mode beside other
// content: the orb swelling with the answer's loudness in its soft shadow,
// and, unless `caption` is false, the caption line under it. The level is
// taken as it stood at the last tick of the window's shared timeline, so
// however fast it changes the orb draws at most 30 frames a second.
Column {
    id: root

    property TalkStageModel talk: TalkStageModel {}
    property real orbScale: 0.85
    property bool caption: true

    readonly property real shownLevel: level.value
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    objectName: "talkSideOrb"
    spacing: TalkLooks.sideSpacing

    Item {
        objectName: "talkSideFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.orbScale * TalkLooks.sideFrameWidth
        height: root.orbScale * TalkLooks.sideFrameHeight

        PacedValue {
            id: level
            source: root.talk.level
            still: !root.moves
        }

        SoftShadow {
            anchors.centerIn: parent
            width: parent.height
            height: parent.height
            radius: width / 2
            color: TalkLooks.ringColour
            opacity: TalkLooks.sideShadowOpacity(root.shownLevel)
            blur: TalkLooks.sideShadowRadius
        }
        HomeOrb {
            objectName: "talkSideOrbMark"
            anchors.centerIn: parent
            level: root.talk.voiceLevel
            nodding: root.talk.nodding
            nod: root.talk.pose
            scale: TalkLooks.sideOrbScale(root.orbScale, root.shownLevel)
        }
    }
    TalkCaption {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, TalkLooks.sideCaptionWidth)
        visible: root.caption
        talk: root.talk
    }
}
