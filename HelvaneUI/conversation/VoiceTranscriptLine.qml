pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The last words of the live transcript that fit (at most nine, the oldest
// give way first), the newest one highlighted; read out as the whole
// transcript.
Item {
    id: root

    property string transcript
    readonly property var words: DictationLooks.words(transcript, Math.max(0, width - DictationLooks.transcriptLeading))

    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: DictationLooks.transcriptLabel
    Accessible.description: transcript

    Row {
        id: row
        x: DictationLooks.transcriptLeading
        spacing: DictationLooks.wordSpacing

        Repeater {
            model: root.words

            Item {
                id: word

                required property var modelData

                objectName: "transcriptWord"
                implicitWidth: label.implicitWidth + 2 * label.x
                implicitHeight: label.implicitHeight + 2 * DictationLooks.wordPaddingV

                Rectangle {
                    anchors.fill: parent
                    visible: word.modelData.newest
                    radius: DictationLooks.highlightRadius
                    color: root.Environment.palette.success
                    opacity: DictationLooks.highlightOpacity
                }
                Text {
                    id: label
                    x: word.modelData.newest ? DictationLooks.wordPadding : 0
                    y: DictationLooks.wordPaddingV
                    textFormat: Text.PlainText
                    text: word.modelData.text
                    font: word.modelData.newest ? DictationLooks.newestWordFont : DictationLooks.wordFont
                    color: word.modelData.newest ? root.Environment.palette.primary
                                                 : root.Environment.palette.secondary
                    opacity: word.modelData.opacity
                    maximumLineCount: 1
                }
            }
        }
    }
}
