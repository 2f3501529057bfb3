import QtQuick
import HelvaneUI

// One line of dictated text: the older words (the oldest give way when the
// line is short of room), then the last two in the pearl fill over their
// soft shadow. Each new pair arrives on a spring, from slightly larger,
// blurred and 3 points lower, fading in, while the pair before it fades
// out where it stood; a change in the older words alone replays nothing.
Item {
    id: root

    property string text
    readonly property var parts: DictationLooks.line(text)
    readonly property string tailText: parts.tail
    readonly property bool moves: ready && !Environment.isStaticRender && !Environment.reduceMotion
    // The first text shows settled; only later pairs arrive.
    property bool ready: false
    readonly property real tailX: head.visible ? head.width + DictationLooks.lineSpacing : 0

    // The pair shown last and where it stood, for the fade of the pair that
    // replaces it.
    property string lastTail
    property real lastX

    implicitWidth: (head.visible ? head.implicitWidth + DictationLooks.lineSpacing : 0) + arriving.textWidth
    implicitHeight: Math.max(head.implicitHeight, arriving.textHeight)

    Component.onCompleted: ready = true
    onMovesChanged: {
        if (!moves) {
            arrive.complete()
            leave.complete()
        }
    }
    onTailXChanged: {
        if (tailText === lastTail) {
            lastX = tailX
        }
    }
    onTailTextChanged: {
        if (moves && lastTail.length > 0 && lastTail !== tailText) {
            leaving.text = lastTail
            leaving.x = lastX - leaving.room
            leave.restart()
        }
        lastTail = tailText
        lastX = tailX
        if (moves) {
            arrive.restart()
        }
    }

    Text {
        id: head
        objectName: "dictationHead"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, root.width - arriving.textWidth - DictationLooks.lineSpacing))
        visible: root.parts.head.length > 0
        textFormat: Text.PlainText
        text: root.parts.head
        font: DictationLooks.headFont
        color: root.Environment.palette.primary
        opacity: DictationLooks.headOpacity
        elide: Text.ElideLeft
        maximumLineCount: 1
    }

    PearlGlowText {
        id: leaving
        objectName: "dictationLeavingTail"
        font: DictationLooks.tailFont
        y: (root.height - textHeight) / 2 - room
        opacity: 0
        visible: opacity > 0

        NumberAnimation {
            id: leave
            target: leaving; property: "opacity"; from: 1; to: 0
            duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
        }
    }

    PearlGlowText {
        id: arriving
        objectName: "dictationTail"
        x: root.tailX - room
        y: (root.height - textHeight) / 2 - room
        text: root.tailText
        font: DictationLooks.tailFont
        transform: [
            Scale { id: grow; origin.x: arriving.room; origin.y: arriving.height / 2 },
            Translate { id: drop }
        ]

        ParallelAnimation {
            id: arrive
            NumberAnimation {
                target: arriving; property: "opacity"; from: 0; to: 1
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
            NumberAnimation {
                target: arriving; property: "blur"; from: DictationLooks.arriveBlur; to: 0
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
            NumberAnimation {
                target: grow; properties: "xScale,yScale"; from: DictationLooks.arriveScale; to: 1
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
            NumberAnimation {
                target: drop; property: "y"; from: DictationLooks.arriveDrop; to: 0
                duration: DictationLooks.tailMotion.duration; easing: DictationLooks.tailMotion.easing
            }
        }
    }
}
