import QtQuick
import HelvaneUI

// The talk orb compact, for a host that shows talk mode beside other
// content: the orb swelling with the answer's loudness in its soft shadow,
// and, unless `caption` is false, the caption line under it.
Column {
    id: root

    property TalkStageModel talk: TalkStageModel {}
    property real orbScale: 0.85
    property bool caption: true

    objectName: "talkSideOrb"
    spacing: TalkLooks.sideSpacing

    Item {
        objectName: "talkSideFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.orbScale * TalkLooks.sideFrameWidth
        height: root.orbScale * TalkLooks.sideFrameHeight

        SoftShadow {
            anchors.centerIn: parent
            width: parent.height
            height: parent.height
            radius: width / 2
            color: TalkLooks.ringColour
            opacity: TalkLooks.sideShadowOpacity(root.talk.level)
            blur: TalkLooks.sideShadowRadius
        }
        HomeOrb {
            objectName: "talkSideOrbMark"
            anchors.centerIn: parent
            level: root.talk.voiceLevel
            nodding: root.talk.nodding
            nod: root.talk.pose
            scale: TalkLooks.sideOrbScale(root.orbScale, root.talk.level)
        }
    }
    TalkCaption {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, TalkLooks.sideCaptionWidth)
        visible: root.caption
        talk: root.talk
    }
}
