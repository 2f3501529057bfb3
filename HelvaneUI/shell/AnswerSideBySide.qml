import QtQuick
import HelvaneUI

// The `right` and `left` placements: the orb on one side, the answer
// column on the other, the column alone scrolling. The column slides in
// from the side away from the orb while it fades in.
AnswerPlacement {
    id: root

    objectName: "answerSideBySide"
    orbSlot: orb.slot
    orbLook: orb.look

    Row {
        anchors.fill: parent
        spacing: HomeAnswerLooks.sideSpacing
        layoutDirection: root.layout.orbLeading ? Qt.LeftToRight : Qt.RightToLeft

        AnswerOrb {
            id: orb
            layout: root.layout
            shell: root.shell
            talk: root.talk
        }
        AnswerScroll {
            id: scroll
            objectName: "answerScroll"
            width: parent.width - orb.width - parent.spacing
            height: parent.height
            heightKey: root.heightKey
            heightRaise: root.heightRaise
            opacity: entered
            transform: Translate {
                x: (1 - scroll.entered) * root.layout.entrySlide
            }
            property real entered: root.Environment.isStaticRender ? 1 : 0
            Component.onCompleted: entered = 1
            Behavior on entered {
                enabled: !root.Environment.isStaticRender
                NumberAnimation {
                    duration: HomeAnswerLooks.canvasMotion.duration
                    easing: HomeAnswerLooks.canvasMotion.easing
                }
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
