import QtQuick
import HelvaneUI

// A short message of the AI in a speech bubble, coloured and marked by its
// tone, popping in from its tail the first time it appears, with reply
// chips under it that send their words to the AI.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string text
    property string tone
    property var chips: []

    readonly property var look: RichBlockLooks.bubble(tone, context.bubbleTail)
    // The pop-in runs once, when the block first appears; a still picture
    // shows the bubble whole.
    property real popOpacity: 0
    property real popScale: RichBlockLooks.bubbleHiddenScale

    implicitHeight: column.height

    Column {
        id: column
        width: root.width
        spacing: RichBlockLooks.bubbleSpacing

        Item {
            id: bubble
            objectName: "bubble"
            x: root.look.alignsTrailing ? column.width - width : 0
            width: Math.min(content.implicitWidth, column.width) + 2 * RichBlockLooks.bubblePaddingH
            height: content.height + 2 * RichBlockLooks.bubblePaddingV
            opacity: root.Environment.isStaticRender ? 1 : root.popOpacity
            transform: Scale {
                origin.x: bubble.width * root.look.popAnchor
                origin.y: 0
                xScale: bubble.Environment.isStaticRender ? 1 : root.popScale
                yScale: xScale
            }

            SpeechBubble {
                anchors.fill: parent
                tail: root.context.bubbleTail
                strokeColor: root.look.outline
            }

            Row {
                id: content
                x: RichBlockLooks.bubblePaddingH
                y: RichBlockLooks.bubblePaddingV
                spacing: RichBlockLooks.bubbleSpacing

                Symbol {
                    objectName: "bubbleIcon"
                    visible: root.look.hasIcon
                    y: RichBlockLooks.bubbleIconTop
                    name: root.look.icon
                    size: RichBlockLooks.bubbleIconSize
                    color: root.look.accent
                }
                RevealText {
                    id: message
                    objectName: "bubbleText"
                    width: Math.min(implicitWidth, Math.max(0, column.width - 2 * RichBlockLooks.bubblePaddingH
                                                            - (root.look.hasIcon ? RichBlockLooks.bubbleIconSize
                                                                                   + RichBlockLooks.bubbleSpacing : 0)))
                    text: root.text
                }
            }
        }

        ChipRow {
            objectName: "bubbleChips"
            visible: root.chips.length > 0
            x: root.look.alignsTrailing ? column.width - width : 0
            width: Math.min(implicitWidth, column.width)
            maxTextWidth: Math.max(0, column.width - 2 * RichBlockLooks.chipPaddingH)
            chips: root.chips
            onTapped: text => root.context.send(text)
        }
    }

    ParallelAnimation {
        id: pop
        NumberAnimation {
            target: root
            property: "popOpacity"
            to: 1
            duration: RichBlockLooks.bubblePop.duration
            easing: RichBlockLooks.bubblePop.easing
        }
        NumberAnimation {
            target: root
            property: "popScale"
            to: 1
            duration: RichBlockLooks.bubblePop.duration
            easing: RichBlockLooks.bubblePop.easing
        }
    }

    Component.onCompleted: pop.start()
}
