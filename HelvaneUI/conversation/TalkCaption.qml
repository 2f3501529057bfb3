import QtQuick
import HelvaneUI

// What the AI is saying in talk mode, else its status, else "Listening",
// in the pearl fill, centred on up to five lines; a new caption fades in.
PearlText {
    id: root

    property TalkStageModel talk: TalkStageModel {}

    objectName: "talkCaption"
    text: talk.captionLine
    font: TalkLooks.captionFont
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: TalkLooks.captionLines
    elide: Text.ElideRight

    onTextChanged: {
        if (!Environment.isStaticRender && !Environment.reduceMotion) {
            fadeIn.restart()
        }
    }
    NumberAnimation {
        id: fadeIn
        target: root; property: "opacity"; from: 0; to: 1
        duration: TalkLooks.captionMotion.duration; easing: TalkLooks.captionMotion.easing
    }
}
