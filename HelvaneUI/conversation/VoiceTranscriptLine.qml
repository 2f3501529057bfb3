pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The last words of the live transcript that fit (at most nine, the oldest
// give way first), the newest one highlighted; read out as the whole
// transcript. Each word keeps its place in the row, so a new list of words
// slides and fades into place over a short ease-out (at once under reduce
// motion).
Item {
    id: root

    property string transcript
    readonly property var words: DictationLooks.words(transcript, Math.max(0, width - DictationLooks.transcriptLeading))
    readonly property bool moves: !Environment.isStaticRender && !Environment.reduceMotion

    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: DictationLooks.transcriptLabel
    Accessible.description: transcript

    Row {
        id: row
        x: DictationLooks.transcriptLeading
        spacing: DictationLooks.wordSpacing
        move: root.moves ? slide : null

        Transition {
            id: slide
            NumberAnimation {
                property: "x"
                duration: DictationLooks.transcriptMotion.duration
                easing: DictationLooks.transcriptMotion.easing
            }
        }

        // One place for each word that may be kept, so a word keeps its item
        // (and its motion) while the list changes around it.
        Repeater {
            model: DictationLooks.keptWords

            Item {
                id: word

                required property int index
                readonly property var look: root.words[index] ?? {}
                readonly property bool newest: look.newest ?? false

                objectName: "transcriptWord"
                visible: index < root.words.length
                implicitWidth: label.implicitWidth + 2 * label.x
                implicitHeight: label.implicitHeight + 2 * DictationLooks.wordPaddingV

                // A word that comes into the row fades in.
                onVisibleChanged: {
                    if (visible && root.moves) {
                        appear.restart()
                    }
                }
                NumberAnimation {
                    id: appear
                    target: word; property: "opacity"; from: 0; to: 1
                    duration: DictationLooks.transcriptMotion.duration
                    easing: DictationLooks.transcriptMotion.easing
                }

                Behavior on implicitWidth {
                    enabled: root.moves
                    NumberAnimation {
                        duration: DictationLooks.transcriptMotion.duration
                        easing: DictationLooks.transcriptMotion.easing
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: DictationLooks.highlightRadius
                    color: root.Environment.palette.success
                    opacity: word.newest ? DictationLooks.highlightOpacity : 0
                    visible: opacity > 0

                    Behavior on opacity {
                        enabled: root.moves
                        NumberAnimation {
                            duration: DictationLooks.transcriptMotion.duration
                            easing: DictationLooks.transcriptMotion.easing
                        }
                    }
                }
                Text {
                    id: label
                    x: word.newest ? DictationLooks.wordPadding : 0
                    y: DictationLooks.wordPaddingV
                    textFormat: Text.PlainText
                    text: word.look.text ?? ""
                    font: word.newest ? DictationLooks.newestWordFont : DictationLooks.wordFont
                    color: word.newest ? root.Environment.palette.primary : root.Environment.palette.secondary
                    opacity: word.look.opacity ?? 1
                    maximumLineCount: 1

                    Behavior on opacity {
                        enabled: root.moves
                        NumberAnimation {
                            duration: DictationLooks.transcriptMotion.duration
                            easing: DictationLooks.transcriptMotion.easing
                        }
                    }
                }
            }
        }
    }
}
