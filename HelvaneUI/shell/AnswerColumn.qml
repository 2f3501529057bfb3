import QtQuick
import HelvaneUI

// The answer beside or under the orb: the earlier exchanges, the asked
// line, the live steps while the answer is made without a canvas, the
// reply in its bubble with the tail toward the orb, and the canvas's
// blocks entering from the orb's side. It keeps room free for the tail.
Item {
    id: root

    property NotchShellModel shell
    property LivingAnswerLayout layout: LivingAnswerLayout {}
    property ShellHomeCanvas canvas: ShellHomeCanvas {}
    property string tail: "leading"
    property int from: CanvasColumnModel.Top
    property bool title: true

    objectName: "answerColumn"
    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: root.layout.tailRoomLeading
        width: Math.max(0, root.width - root.layout.tailRoomLeading - root.layout.tailRoomTrailing)
        spacing: HomeAnswerLooks.answerSpacing

        EarlierExchanges {
            width: parent.width
            shell: root.shell
        }
        AskedLine {
            width: parent.width
            shell: root.shell
        }
        TurnSteps {
            objectName: "answerSteps"
            visible: root.layout.showsSteps
            width: parent.width
            steps: root.layout.steps
            current: root.layout.currentStep
            fallback: root.layout.stepsFallback
        }
        ReplyBubble {
            objectName: "answerReply"
            width: parent.width
            shell: root.shell
            replyId: root.layout.replyId
            tail: root.tail
        }
        CanvasKeyedBlocks {
            objectName: "answerCanvas"
            visible: root.layout.hasCanvas
            width: parent.width
            key: root.layout.canvasKey
            view: root.canvas.view
            shellData: root.canvas.shellData
            context: root.canvas.context(root.tail)
            showTitle: root.title
            from: root.from
        }
    }
}
