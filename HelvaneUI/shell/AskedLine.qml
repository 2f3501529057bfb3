import QtQuick
import QtQuick.Controls
import HelvaneUI

// What the user asked, above the AI's answer on the home: the question in
// a bubble kept to the right, the files sent with it and how far it got;
// under a held question the news line; or, when the last thing the AI was
// told is a note of the platform, the "Helvane → your AI" row instead.
Item {
    id: root

    property NotchShellModel shell
    readonly property alias model: asked
    readonly property var question: asked.question
    readonly property var note: asked.note
    readonly property var news: asked.news

    visible: asked.kind !== "none"
    implicitHeight: asked.kind === "note" ? noteRow.implicitHeight
                  : asked.kind === "question" ? questionColumn.implicitHeight : 0

    AskedLineModel {
        id: asked
        shell: root.shell
    }

    Row {
        id: noteRow
        objectName: "askedNote"
        visible: asked.kind === "note"
        width: root.width
        spacing: HomeAnswerLooks.noteSpacing
        opacity: visible ? 1 : 0
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: HomeAnswerLooks.fadeMotion.duration
                easing: HomeAnswerLooks.fadeMotion.easing
            }
        }

        Symbol {
            name: "bolt.horizontal.circle.fill"
            size: HomeAnswerLooks.noteSymbolSize
            color: root.Environment.palette.muted
        }
        Column {
            width: Math.max(0, noteRow.width - HomeAnswerLooks.noteSymbolSize - 2 * HomeAnswerLooks.noteSpacing
                               - HomeAnswerLooks.noteLeastGap)
            spacing: HomeAnswerLooks.noteTextSpacing
            Text {
                objectName: "askedNoteTitle"
                textFormat: Text.PlainText
                text: root.note.title
                font: HomeAnswerLooks.noteTitleFont
                color: root.Environment.palette.muted
            }
            Text {
                objectName: "askedNoteLine"
                width: parent.width
                textFormat: Text.PlainText
                text: root.note.line
                font: HomeAnswerLooks.noteLineFont
                color: root.Environment.palette.secondary
                wrapMode: Text.Wrap
                maximumLineCount: HomeAnswerLooks.noteLines
                elide: Text.ElideRight
            }
        }
    }

    Column {
        id: questionColumn
        objectName: "askedQuestion"
        visible: asked.kind === "question"
        width: root.width
        spacing: HomeAnswerLooks.heldSpacing
        opacity: visible ? 1 : 0
        transform: Translate { y: (1 - questionColumn.opacity) * HomeAnswerLooks.questionEntryOffset }
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: HomeAnswerLooks.fadeMotion.duration
                easing: HomeAnswerLooks.fadeMotion.easing
            }
        }

        // The question, kept to the right by at least the least gap.
        Column {
            id: asks
            readonly property real room: Math.max(0, questionColumn.width - HomeAnswerLooks.questionLeastGap
                                                     - HomeAnswerLooks.questionSpacing)
            x: questionColumn.width - width
            width: Math.min(room, Math.max(files.implicitWidth, bubble.naturalWidth, delivery.implicitWidth))
            spacing: HomeAnswerLooks.questionColumnSpacing

            SentAttachments {
                id: files
                objectName: "askedFiles"
                visible: root.question.attachments.length > 0
                anchors.right: parent.right
                paths: root.question.attachments
                thumbnailHeight: HomeAnswerLooks.attachmentsHeight
            }

            FocusableButton {
                id: bubble
                ringRadius: HomeAnswerLooks.questionRadius
                objectName: "askedBubble"
                readonly property real naturalWidth: measure.implicitWidth + 2 * HomeAnswerLooks.questionPaddingH
                visible: root.question.body.length > 0
                anchors.right: parent.right
                width: Math.min(naturalWidth, asks.room)
                height: body.implicitHeight + 2 * HomeAnswerLooks.questionPaddingV
                Accessible.role: Accessible.Button
                Accessible.name: root.question.body
                Accessible.description: root.question.help
                ToolTip.delay: ShellPageLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.question.help
                onClicked: asked.toggleQuestion()

                Text {
                    id: measure
                    visible: false
                    textFormat: Text.PlainText
                    text: root.question.body
                    font: HomeAnswerLooks.questionFont
                }
                background: Rectangle {
                    radius: HomeAnswerLooks.questionRadius
                    color: HomeAnswerLooks.questionFill
                }
                contentItem: Item {}
                Text {
                    id: body
                    objectName: "askedBody"
                    x: HomeAnswerLooks.questionPaddingH
                    y: HomeAnswerLooks.questionPaddingV
                    width: Math.max(0, bubble.width - 2 * HomeAnswerLooks.questionPaddingH)
                    textFormat: Text.PlainText
                    text: root.question.body
                    font: HomeAnswerLooks.questionFont
                    color: root.Environment.palette.primary
                    wrapMode: Text.Wrap
                    maximumLineCount: root.question.lineLimit > 0 ? root.question.lineLimit : undefined
                    elide: Text.ElideRight
                }
            }

            Row {
                id: delivery
                objectName: "askedDelivery"
                anchors.right: parent.right
                spacing: HomeAnswerLooks.deliverySpacing
                Symbol {
                    objectName: "askedDeliverySymbol"
                    visible: root.question.deliverySymbol.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.question.deliverySymbol
                    size: HomeAnswerLooks.deliveryFont.pixelSize
                    color: HomeAnswerLooks.failure
                }
                Text {
                    objectName: "askedDeliveryText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.question.delivery
                    font: HomeAnswerLooks.deliveryFont
                    color: root.question.failed ? HomeAnswerLooks.failure : root.Environment.palette.muted
                }
            }
        }

        NewsLine {
            objectName: "askedNews"
            visible: asked.held && root.news.shown
            line: asked
            x: questionColumn.width - width
            width: Math.min(implicitWidth, questionColumn.width)
        }
    }
}
