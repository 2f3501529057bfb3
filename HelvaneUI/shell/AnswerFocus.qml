import QtQuick
import HelvaneUI

// The `focus` placement: the earlier exchanges and the question, a header
// row with a small orb beside the canvas's title, the working line while
// the answer is made and the reply's prose, then the full-width document
// (the reply's structured parts) or the canvas, all of it scrolling.
AnswerPlacement {
    id: root

    objectName: "answerFocus"
    orbSlot: focusOrb.slot
    orbLook: focusOrb.look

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
            Row {
                objectName: "answerFocusHeader"
                width: parent.width
                spacing: HomeAnswerLooks.focusHeaderSpacing

                AnswerOrb {
                    id: focusOrb
                    layout: root.layout
                    shell: root.shell
                    talk: root.talk
                }
                Column {
                    y: HomeAnswerLooks.focusTextDrop
                    width: Math.max(0, parent.width - focusOrb.width - parent.spacing)
                    spacing: HomeAnswerLooks.focusTextSpacing

                    Text {
                        objectName: "answerTitle"
                        visible: root.layout.showsTitle
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: root.layout.title
                        font: HomeAnswerLooks.canvasTitleFont
                        color: root.Environment.palette.primary
                    }
                    Text {
                        objectName: "answerWorking"
                        visible: root.layout.working
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: root.layout.workingLine
                        font: HomeAnswerLooks.workingFont
                        color: root.Environment.palette.secondary
                    }
                    ReplyBubble {
                        objectName: "answerReply"
                        width: parent.width
                        shell: root.shell
                        replyId: root.layout.replyId
                        tail: root.layout.tail
                        textOnly: root.layout.bubbleTextOnly
                    }
                }
            }
            ReplyDocView {
                objectName: "answerDocument"
                visible: !root.layout.hasCanvas && root.layout.document.count > 0
                width: parent.width
                segments: root.layout.document
                fontSize: HomeAnswerLooks.replyFontSize
            }
            CanvasKeyedBlocks {
                objectName: "answerCanvas"
                visible: root.layout.hasCanvas
                width: parent.width
                key: root.layout.canvasKey
                view: root.canvas.view
                shellData: root.canvas.shellData
                context: root.canvas.context(root.layout.tail)
                showTitle: false
                from: CanvasColumnModel.Bottom
            }
        }
    }
}
