pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import HelvaneUI

// Talk mode's whole stage: the orb in its three level rings and glow, which
// swell with the loudness of the spoken answer on a quick spring, what the
// AI says (or its status) with what the user last said under it, and, when
// the host can end the talk, "End talk". Its motion steps on the window's
// shared timeline, so however fast the level changes the stage draws at most
// 30 frames a second. A host that draws the orb itself turns `drawsOrb`
// off and stands its own orb on `orbSlot`, swollen by `orbSwell`.
Item {
    id: root

    property TalkStageModel talk: TalkStageModel {}
    property bool hasEnd: false
    property bool drawsOrb: true
    readonly property Item orbSlot: stageOrbSlot
    readonly property real orbSwell: TalkLooks.stageOrbSwell(root.shownLevel)
    signal end()

    // The answer's level as drawn, following the store's on a spring.
    readonly property real shownLevel: level.value
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    objectName: "talkStage"
    implicitWidth: TalkLooks.captionsMostWidth
    implicitHeight: stack.implicitHeight

    PacedNumber {
        id: level
        target: root.talk.level
        motion: TalkLooks.levelMotion
        still: !root.moves
    }
    // What the stage says, as it stood at the last tick.
    PacedValue {
        id: shown
        source: ({ spoken: root.talk.spoken, caption: root.talk.stageCaption, you: root.talk.youLine })
        still: !root.moves
    }
    // A new caption fades in.
    PacedNumber {
        id: captionFade
        target: 1
        motion: TalkLooks.captionMotion
        still: !root.moves
    }

    Column {
        id: stack
        anchors.centerIn: parent
        width: root.width
        spacing: TalkLooks.stageSpacing

        Item {
            objectName: "talkOrbArea"
            width: parent.width
            height: TalkLooks.orbAreaHeight

            Repeater {
                model: TalkLooks.rings(root.shownLevel)

                Rectangle {
                    required property var modelData

                    objectName: "talkRing"
                    anchors.centerIn: parent
                    width: modelData.diameter
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: TalkLooks.ringWidth
                    border.color: TalkLooks.ringColour
                    opacity: modelData.strokeOpacity * TalkLooks.ringsOpacity(root.shownLevel)
                    scale: modelData.scale
                }
            }

            Shape {
                objectName: "talkGlow"
                anchors.centerIn: parent
                width: TalkLooks.glowDiameter
                height: TalkLooks.glowDiameter
                opacity: TalkLooks.glowOpacity(root.shownLevel)
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: RadialGradient {
                        centerX: TalkLooks.glowDiameter / 2; centerY: TalkLooks.glowDiameter / 2
                        centerRadius: TalkLooks.glowTo
                        focalX: centerX; focalY: centerY; focalRadius: TalkLooks.glowFrom
                        GradientStop { position: 0; color: TalkLooks.glowColour }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    PathSvg { path: ShapePaths.roundedRect(TalkLooks.glowDiameter, TalkLooks.glowDiameter, TalkLooks.glowDiameter / 2) }
                }
            }

            Item {
                id: stageOrbSlot
                objectName: "talkOrbSlot"
                anchors.centerIn: parent
                width: HomeOrbLooks.frameWidth
                height: HomeOrbLooks.frameHeight
            }
            Repeater {
                model: root.drawsOrb ? 1 : 0
                HomeOrb {
                    objectName: "talkOrb"
                    anchors.centerIn: parent
                    level: root.talk.voiceLevel
                    working: root.talk.working
                    nodding: root.talk.nodding
                    nod: root.talk.pose
                    scale: TalkLooks.stageOrbScale(root.shownLevel)
                }
            }
        }

        Column {
            objectName: "talkCaptions"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, TalkLooks.captionsMostWidth)
            spacing: TalkLooks.captionSpacing

            PearlText {
                objectName: "talkSpoken"
                width: parent.width
                visible: shown.value.spoken
                text: shown.value.caption
                font: TalkLooks.spokenFont
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: TalkLooks.spokenLines
                elide: Text.ElideRight
                opacity: captionFade.value
                onTextChanged: if (visible) captionFade.moveFrom(0)
            }
            Text {
                objectName: "talkStatus"
                width: parent.width
                visible: !shown.value.spoken
                textFormat: Text.PlainText
                text: shown.value.caption
                font: TalkLooks.statusFont
                color: root.Environment.palette.secondary
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "talkYou"
                width: parent.width
                visible: text.length > 0
                textFormat: Text.PlainText
                text: shown.value.you
                font: TalkLooks.youFont
                color: root.Environment.palette.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: TalkLooks.youLines
                elide: Text.ElideRight
            }
        }

        StyledButton {
            objectName: "talkEnd"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasEnd
            buttonStyle: ButtonKinds.Quiet
            text: TalkLooks.endLabel
            symbol: TalkLooks.endSymbol
            Accessible.name: text
            onClicked: root.end()
        }
    }
}
