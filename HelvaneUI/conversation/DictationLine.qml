import QtQuick
import HelvaneUI

// One line of dictated text: the older words (the oldest give way when the
// line is short of room), then the last two in the pearl fill, which
// arrive on a spring each time they change: from slightly larger and 3
// points lower, fading in. The pearl fill is a shader; the software
// renderer draws the pearl's middle colour.
Item {
    id: root

    property string text
    readonly property var parts: DictationLooks.line(text)
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    implicitWidth: head.implicitWidth + (head.visible ? DictationLooks.lineSpacing : 0) + tail.implicitWidth
    implicitHeight: Math.max(head.implicitHeight, tail.implicitHeight)

    Text {
        id: head
        objectName: "dictationHead"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, root.width - tail.implicitWidth - DictationLooks.lineSpacing))
        visible: root.parts.head.length > 0
        textFormat: Text.PlainText
        text: root.parts.head
        font: DictationLooks.headFont
        color: root.Environment.palette.primary
        opacity: DictationLooks.headOpacity
        elide: Text.ElideLeft
        maximumLineCount: 1
    }

    Text {
        id: tail
        objectName: "dictationTail"
        x: head.visible ? head.width + DictationLooks.lineSpacing : 0
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.parts.tail
        font: DictationLooks.tailFont
        color: DictationLooks.pearlMiddle
        transformOrigin: Item.Left
        transform: Translate { id: drop }
        layer.enabled: GraphicsInfo.shaderType === GraphicsInfo.RhiShader
        layer.effect: ShaderEffect {
            readonly property color topColour: DictationLooks.pearlTop
            readonly property color middleColour: DictationLooks.pearlMiddle
            readonly property color bottomColour: DictationLooks.pearlBottom
            fragmentShader: "../foundation/shaders/pearlFill.frag.qsb"
        }

        onTextChanged: {
            if (root.moves) {
                arrive.restart()
            }
        }

        ParallelAnimation {
            id: arrive
            NumberAnimation {
                target: tail; property: "opacity"; from: 0; to: 1
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
            NumberAnimation {
                target: tail; property: "scale"; from: DictationLooks.arriveScale; to: 1
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
            NumberAnimation {
                target: drop; property: "y"; from: DictationLooks.arriveDrop; to: 0
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
        }
    }
}
