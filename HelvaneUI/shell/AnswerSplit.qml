import QtQuick
import HelvaneUI

// The `split` placement: the earlier exchanges and the question, the
// canvas's title, its leading and trailing blocks on either side of the
// orb (both sides present whenever there is a canvas, so the orb stays in
// the middle), the talk's caption while talking, the reply under them and
// the blocks placed below, all of it scrolling.
AnswerPlacement {
    id: root

    objectName: "answerSplit"
    orbSlot: splitOrb.slot
    orbLook: splitOrb.look

    AnswerScroll {
        anchors.fill: parent
        heightKey: root.heightKey
        heightRaise: root.heightRaise
        Column {
            width: parent.width
            spacing: HomeAnswerLooks.answerSpacing

            EarlierExchanges {
                width: parent.width
                shell: root.shell
            }
            AskedLine {
                width: parent.width
                shell: root.shell
            }
            Text {
                objectName: "answerTitle"
                visible: root.layout.showsTitle
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.layout.title
                font: HomeAnswerLooks.canvasTitleFont
                color: root.Environment.palette.primary
            }
            Row {
                objectName: "answerSplitRow"
                width: parent.width
                spacing: HomeAnswerLooks.splitSpacing
                readonly property real side: root.layout.hasCanvas
                    ? Math.max(0, (width - splitOrb.width - 2 * spacing) / 2) : 0

                CanvasKeyedBlocks {
                    objectName: "answerLeading"
                    visible: root.layout.hasCanvas
                    width: parent.side
                    clip: true
                    key: root.layout.hasCanvas ? root.layout.canvasKey + "L" : ""
                    view: root.canvas.view
                    shellData: root.canvas.shellData
                    context: root.canvas.context(root.layout.tail)
                    indices: root.layout.leadingBlocks
                    showTitle: false
                    from: CanvasColumnModel.Trailing
                }
                AnswerOrb {
                    id: splitOrb
                    layout: root.layout
                    shell: root.shell
                    talk: root.talk
                }
                CanvasKeyedBlocks {
                    objectName: "answerTrailing"
                    visible: root.layout.hasCanvas
                    width: parent.side
                    clip: true
                    key: root.layout.hasCanvas ? root.layout.canvasKey + "R" : ""
                    view: root.canvas.view
                    shellData: root.canvas.shellData
                    context: root.canvas.context(root.layout.tail)
                    indices: root.layout.trailingBlocks
                    showTitle: false
                    from: CanvasColumnModel.Leading
                }
            }
            TalkCaption {
                objectName: "answerTalkCaption"
                visible: root.layout.talking
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, HomeAnswerLooks.splitCaptionWidth, parent.width)
                talk: root.talk
            }
            ReplyBubble {
                objectName: "answerReply"
                width: parent.width
                shell: root.shell
                replyId: root.layout.replyId
                tail: root.layout.tail
            }
            CanvasKeyedBlocks {
                objectName: "answerBelow"
                visible: root.layout.hasCanvas && root.layout.belowBlocks.length > 0
                width: parent.width
                key: visible ? root.layout.canvasKey + "B" : ""
                view: root.canvas.view
                shellData: root.canvas.shellData
                context: root.canvas.context(root.layout.tail)
                indices: root.layout.belowBlocks
                showTitle: false
                from: CanvasColumnModel.Top
            }
        }
    }
}
