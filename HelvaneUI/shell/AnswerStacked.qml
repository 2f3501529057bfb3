import QtQuick
import HelvaneUI

// The `below` placement: the orb above the answer column, all of it
// scrolling.
AnswerPlacement {
    id: root

    objectName: "answerStacked"
    orbSlot: stackedOrb.slot
    orbLook: stackedOrb.look

    AnswerScroll {
        objectName: "answerScroll"
        anchors.fill: parent
        heightKey: root.heightKey
        heightRaise: root.heightRaise
        Column {
            width: parent.width
            spacing: HomeAnswerLooks.stackSpacing

            AnswerOrb {
                id: stackedOrb
                anchors.horizontalCenter: parent.horizontalCenter
                layout: root.layout
                shell: root.shell
                talk: root.talk
            }
            AnswerColumn {
                width: parent.width
                shell: root.shell
                layout: root.layout
                canvas: root.canvas
                tail: root.layout.tail
                from: root.layout.from
            }
        }
    }
}
