import QtQuick
import HelvaneUI

// The AI's reply on the home: its leading prose in a speech bubble whose
// tail points at the orb, the structured rest (tables, code, HTML and what
// follows them) as a document under it, and, once the reply is written,
// "Show more" or "Show less" and "Open conversation". Nothing is drawn
// when there is no reply to show.
Item {
    id: root

    property NotchShellModel shell
    property string replyId
    // "leading", "trailing", "top" or "none".
    property string tail: "leading"
    property bool textOnly: false
    readonly property alias model: reply

    // The longest line of the prose, the bubble's natural width.
    readonly property real naturalWidth: Math.max(measure.implicitWidth + 2 * HomeAnswerLooks.bubblePaddingH,
                                                  controls.implicitWidth)

    visible: reply.shown
    implicitWidth: reply.shown ? naturalWidth : 0
    implicitHeight: reply.shown ? column.implicitHeight : 0

    Text {
        id: measure
        visible: false
        textFormat: Text.PlainText
        text: reply.headText
        font.family: Fonts.family
        font.pixelSize: HomeAnswerLooks.replyFontSize
    }

    ReplyBubbleModel {
        id: reply
        shell: root.shell
        replyId: root.replyId
        tail: root.tail
        textOnly: root.textOnly
    }

    Column {
        id: column
        objectName: "replyColumn"
        width: reply.fullWidth || reply.rest.count > 0 ? root.width : Math.min(root.naturalWidth, root.width)
        x: reply.alignsTrailing ? root.width - width : 0
        spacing: HomeAnswerLooks.replySpacing

        Item {
            id: bubble
            objectName: "replyBubble"
            visible: reply.head.count > 0
            width: Math.min(measure.implicitWidth + 2 * HomeAnswerLooks.bubblePaddingH, column.width)
            height: headDoc.height + 2 * HomeAnswerLooks.bubblePaddingV
            x: reply.alignsTrailing ? column.width - width : reply.fullWidth ? (column.width - width) / 2 : 0
            opacity: popped
            property real popped: root.Environment.isStaticRender ? 1 : 0
            transform: Scale {
                origin.x: bubble.width * reply.anchorX
                origin.y: 0
                xScale: HomeAnswerLooks.bubbleHiddenScale + (1 - HomeAnswerLooks.bubbleHiddenScale) * bubble.popped
                yScale: xScale
            }
            onVisibleChanged: if (!root.Environment.isStaticRender) popped = visible ? 1 : 0
            Component.onCompleted: popped = visible || root.Environment.isStaticRender ? 1 : 0
            Behavior on popped {
                enabled: !root.Environment.isStaticRender
                NumberAnimation {
                    duration: HomeAnswerLooks.canvasMotion.duration
                    easing: HomeAnswerLooks.canvasMotion.easing
                }
            }

            SpeechBubble {
                anchors.fill: parent
                tail: root.tail
                radius: HomeAnswerLooks.bubbleRadius
                fillColor: HomeAnswerLooks.bubbleFill(root.Environment.palette)
            }
            ReplyDocView {
                id: headDoc
                objectName: "replyHead"
                x: HomeAnswerLooks.bubblePaddingH
                y: HomeAnswerLooks.bubblePaddingV
                width: Math.max(0, bubble.width - 2 * HomeAnswerLooks.bubblePaddingH)
                segments: reply.head
                fontSize: HomeAnswerLooks.replyFontSize
            }
        }

        ReplyDocView {
            objectName: "replyRest"
            visible: reply.rest.count > 0
            width: column.width
            segments: reply.rest
            fontSize: HomeAnswerLooks.replyFontSize
        }

        Row {
            id: controls
            objectName: "replyControls"
            visible: !reply.writing
            x: reply.alignsTrailing ? column.width - width : 0
            spacing: HomeAnswerLooks.controlSpacing

            ShellTextButton {
                objectName: "replyFold"
                visible: reply.folds
                anchors.verticalCenter: parent.verticalCenter
                title: reply.foldLabel
                symbol: reply.foldSymbol
                titleFont: HomeAnswerLooks.foldFont
                color: root.Environment.palette.secondary
                onClicked: reply.toggleFold()
            }
            ShellTextButton {
                objectName: "replyOpen"
                anchors.verticalCenter: parent.verticalCenter
                title: reply.openLabel
                titleFont: HomeAnswerLooks.openFont
                color: root.Environment.palette.muted
                onClicked: reply.openConversation()
            }
        }
    }
}
