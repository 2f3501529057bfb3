import QtQuick
import HelvaneUI

// The centre of the home while an answer is on show: the orb of the user's
// AI, the earlier exchanges, the question, the live steps, the reply in
// its bubble and the canvas, in the placement the home chose: the answer
// beside the orb (`right`, `left`), under it (`below`), the canvas split
// around it (`split`) or the document first under a small orb (`focus`).
// It reports the height it needs under `heightKey`, and names the slot on
// which the home stands its one orb and the look of the assistant there.
Item {
    id: root

    property NotchShellModel shell
    property TalkStageModel talk: TalkStageModel {}
    property HeightPreference heightKey: null
    property real heightRaise: 0
    readonly property alias model: answer
    readonly property alias canvas: canvasFeed
    readonly property Item orbSlot: (placement.item as AnswerPlacement)?.orbSlot ?? null
    readonly property AssistantHeaderLook orbLook: (placement.item as AnswerPlacement)?.orbLook ?? null

    objectName: "livingAnswer"

    LivingAnswerLayout {
        id: answer
        shell: root.shell
    }
    ShellHomeCanvas {
        id: canvasFeed
        shell: root.shell
    }

    Loader {
        id: placement
        objectName: "answerPlacement"
        anchors.fill: parent
        source: answer.placement === "split" ? "AnswerSplit.qml"
              : answer.placement === "focus" ? "AnswerFocus.qml"
              : answer.placement === "below" ? "AnswerStacked.qml" : "AnswerSideBySide.qml"
        onLoaded: {
            item.shell = Qt.binding(() => root.shell)
            item.layout = answer
            item.canvas = canvasFeed
            item.talk = Qt.binding(() => root.talk)
            item.heightKey = Qt.binding(() => root.heightKey)
            item.heightRaise = Qt.binding(() => root.heightRaise)
        }
    }
}
