import QtQuick
import HelvaneUI

// What the AI is saying in talk mode, else its status, else "Listening",
// in the pearl fill, centred on up to five lines; a new caption fades in.
// The line and its fade step on the window's shared timeline, so however
// often the words change it draws at most 30 frames a second.
PearlText {
    id: root

    property TalkStageModel talk: TalkStageModel {}
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    objectName: "talkCaption"
    text: shown.value
    font: TalkLooks.captionFont
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: TalkLooks.captionLines
    elide: Text.ElideRight
    opacity: fade.value

    onTextChanged: fade.moveFrom(0)

    // The line as it stood at the last tick.
    PacedValue {
        id: shown
        source: root.talk.captionLine
        still: !root.moves
    }
    PacedNumber {
        id: fade
        target: 1
        motion: TalkLooks.captionMotion
        still: !root.moves
    }
}
