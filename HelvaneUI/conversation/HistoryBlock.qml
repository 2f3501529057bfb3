import QtQuick
import HelvaneUI

// One block of the transcript: the user's message as a bubble on the
// trailing side, the AI's answer as full-width text, a question the AI
// asked as a card, a note as an amber label, or a run of steps. Only the
// user's and the AI's texts are read as Markdown.
Item {
    id: root

    property int kind: -1
    property string text
    property var steps: []
    property bool folds: false
    property string summary
    property bool open: false
    property bool isLong: false
    property string toggleText
    property string chevron: "chevron.right"
    signal toggle()

    implicitHeight: loader.height

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case HistoryReaderModel.You: return you
            case HistoryReaderModel.Ai: return ai
            case HistoryReaderModel.Asked: return asked
            case HistoryReaderModel.Note: return note
            case HistoryReaderModel.Steps: return run
            default: return null
            }
        }
    }

    // The linter does not see this file's ids inside its inline components;
    // they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: you
        Item {
            width: root.width
            height: bubble.height
            Rectangle {
                id: bubble
                objectName: "historyYou"
                readonly property real widest: Math.max(0, root.width - HistoryLooks.bubbleLeast)
                x: root.width - width
                width: Math.min(words.implicitWidth, widest - 2 * HistoryLooks.bubblePadX) + 2 * HistoryLooks.bubblePadX
                height: words.height + 2 * HistoryLooks.bubblePadY
                radius: HistoryLooks.bubbleRadius
                color: HistoryLooks.bubbleFill
                StyledText {
                    id: words
                    x: HistoryLooks.bubblePadX
                    y: HistoryLooks.bubblePadY
                    width: Math.min(implicitWidth, bubble.widest - 2 * HistoryLooks.bubblePadX)
                    markdown: root.text
                    webLinksOnly: true
                    activeFocusOnPress: true
                    font: HistoryLooks.messageFont
                }
            }
        }
    }
    Component {
        id: ai
        StyledText {
            objectName: "historyAi"
            width: root.width
            markdown: root.text
            webLinksOnly: true
            activeFocusOnPress: true
            font: HistoryLooks.messageFont
            opacity: HistoryLooks.aiOpacity
        }
    }
    Component {
        id: asked
        AskedCard {
            width: root.width
            text: root.text
            open: root.open
            isLong: root.isLong
            toggleText: root.toggleText
            onToggle: root.toggle()
        }
    }
    Component {
        id: note
        Rectangle {
            objectName: "historyNote"
            width: root.width
            height: noteText.height + 2 * HistoryLooks.notePad
            radius: HistoryLooks.noteRadius
            color: HistoryLooks.noteFill
            Symbol {
                id: noteSymbol
                x: HistoryLooks.notePad
                y: HistoryLooks.notePad + 1
                name: "exclamationmark.bubble"
                size: HistoryLooks.noteFont.pixelSize
                color: HistoryLooks.noteTint
            }
            PlainTextLines {
                id: noteText
                x: noteSymbol.x + noteSymbol.width + HistoryLooks.metaSpacing
                y: HistoryLooks.notePad
                width: Math.max(0, parent.width - x - HistoryLooks.notePad)
                text: root.text
                font: HistoryLooks.noteFont
                color: HistoryLooks.noteTint
            }
        }
    }
    Component {
        id: run
        StepRun {
            width: root.width
            steps: root.steps
            folds: root.folds
            summary: root.summary
            open: root.open
            chevron: root.chevron
            onToggle: root.toggle()
        }
    }
    // qmllint enable unqualified
}
