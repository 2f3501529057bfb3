import QtQuick
import HelvaneUI

// One turn of the conversation, drawn from its look (`messagebubblelook`):
// a platform note as one muted line, the user's turn on the right with its
// files, its text in a dark bubble and the meta line, or the AI's turn on
// the left with its mark, header, steps, reply, files and footer. The
// controls act through `actions`.
Item {
    id: root

    property var look: BubbleLooks.blank
    property BubbleActions actions

    objectName: "messageBubble"
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown
        width: root.width
        sourceComponent: root.look.form === "user" ? userBubble
                       : root.look.form === "assistant" ? assistantRow : noteRow
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: noteRow

        Item {
            objectName: "bubbleNote"
            implicitHeight: noteLine.implicitHeight + 4
            Accessible.role: Accessible.StaticText
            Accessible.name: root.look.accessibleLabel

            Symbol {
                y: 2
                name: "bolt.horizontal.circle"
                size: 11
                color: root.Environment.palette.muted
            }
            PlainText {
                id: noteLine
                x: 17
                y: 2
                width: parent.width - x
                maximumLineCount: root.look.noteLines
                text: root.look.noteLine
                font: root.look.noteFont
                color: root.Environment.palette.secondary
            }
        }
    }

    Component {
        id: userBubble

        Item {
            objectName: "bubbleUser"
            implicitHeight: userColumn.implicitHeight
            Accessible.role: Accessible.StaticText
            Accessible.name: root.look.accessibleLabel

            Column {
                id: userColumn
                anchors.right: parent.right
                width: Math.min(parent.width, Math.max(files.visible ? files.implicitWidth : 0,
                                                       textBubble.visible ? textBubble.implicitWidth : 0,
                                                       meta.implicitWidth))
                spacing: 4

                SentAttachments {
                    id: files
                    objectName: "bubbleAttachments"
                    anchors.right: parent.right
                    visible: root.look.attachments.length > 0
                    paths: root.look.attachments
                    thumbnailHeight: root.look.attachmentsHeight
                }
                Item {
                    id: textBubble
                    objectName: "bubbleText"
                    anchors.right: parent.right
                    visible: root.look.body.length > 0
                    implicitWidth: bodyText.implicitWidth + 2 * root.look.bodyPaddingX
                    width: Math.min(implicitWidth, userColumn.width)
                    height: bodyText.height + 2 * root.look.bodyPaddingY

                    Rectangle {
                        anchors.fill: parent
                        radius: root.look.bodyRadius
                        antialiasing: true
                        border.width: 0.6
                        border.color: BubbleLooks.userBorder
                        gradient: Gradient {
                            GradientStop { position: 0; color: BubbleLooks.userTop }
                            GradientStop { position: 1; color: BubbleLooks.userBottom }
                        }
                    }
                    PlainText {
                        id: bodyText
                        x: root.look.bodyPaddingX
                        y: root.look.bodyPaddingY
                        width: Math.min(implicitWidth, root.width - 2 * root.look.bodyPaddingX)
                        maximumLineCount: root.look.bodyLines
                        text: root.look.body
                        font: root.look.bodyFont
                        color: BubbleLooks.userText
                    }
                }
                Row {
                    id: meta
                    objectName: "bubbleMeta"
                    anchors.right: parent.right
                    spacing: 4

                    BrandLogo {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.look.providerMark.length > 0
                        markId: root.look.providerMark
                        size: 11
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.look.providerName.length > 0
                        wrapMode: Text.NoWrap
                        text: root.look.providerName
                        font: root.look.metaFont
                        color: root.Environment.palette.muted
                    }
                    Rectangle {
                        objectName: "bubbleWorkingDot"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.look.workingDot
                        width: 5
                        height: 5
                        radius: 2.5
                        antialiasing: true
                        color: root.Environment.palette.success
                    }
                    PlainText {
                        objectName: "bubbleMetaText"
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: root.look.metaText
                        font: root.look.metaFont
                        color: root.Environment.palette.muted
                    }
                    PlainText {
                        objectName: "bubbleEdit"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.look.showsEdit
                        wrapMode: Text.NoWrap
                        text: root.look.editText
                        font: root.look.metaFont
                        color: root.Environment.palette.secondary
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: root.actions.editQueued(root.look.key)

                        TapHandler {
                            onTapped: root.actions.editQueued(root.look.key)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: assistantRow

        Item {
            objectName: "bubbleAssistant"
            readonly property real rowWidth: root.look.maxWidth < 0 ? width : Math.min(width, root.look.maxWidth)
            implicitHeight: Math.max(mark.y + mark.height, column.implicitHeight)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.look.accessibleLabel

            AssistantMark {
                id: mark
                y: root.look.markTop
                size: root.look.markSize
                activity: "idle"
                provider: root.look.markProvider
            }
            Column {
                id: column
                x: mark.width + root.look.rowSpacing
                width: parent.rowWidth - x
                spacing: 4

                PlainText {
                    objectName: "bubbleHeader"
                    width: column.width
                    maximumLineCount: 1
                    text: root.look.header
                    font: root.look.headerFont
                    color: root.Environment.palette.secondary
                }
                // The parts a reply may lack are made only when it has them.
                Loader {
                    active: root.look.steps.length > 0
                    visible: active
                    sourceComponent: DoneSteps {
                        subject: root.look.key
                        steps: root.look.steps
                        textWidth: column.width - 18
                    }
                }
                // The reply as the document's plain paragraphs. They are
                // counted, not listed, so a reply of as many paragraphs (the
                // next message in a kept row, an answer growing within its
                // last paragraph) takes the texts into the paragraphs made
                // before instead of making each anew.
                Column {
                    objectName: "bubbleReply"
                    visible: !root.look.compact
                    width: column.width
                    spacing: 8

                    Repeater {
                        model: root.look.replyParagraphs.length

                        TextEdit {
                            required property int index
                            // Undefined for a moment when the reply lost
                            // paragraphs, until the count follows.
                            readonly property var paragraph: root.look.replyParagraphs[index] ?? ({})
                            width: column.width
                            readOnly: true
                            selectByMouse: !root.Environment.isStaticRender
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            text: paragraph.text ?? ""
                            font: paragraph.kind === "code" ? root.look.codeFont
                                : paragraph.kind === "heading" ? root.look.headingFont : root.look.replyFont
                            color: root.Environment.palette.primary
                            selectionColor: root.Environment.palette.muted
                        }
                    }
                }
                Loader {
                    active: root.look.compact
                    visible: active
                    sourceComponent: TextEdit {
                        objectName: "bubbleCompactReply"
                        width: column.width
                        height: Math.min(contentHeight, lineLimit.height)
                        clip: true
                        readOnly: true
                        selectByMouse: !root.Environment.isStaticRender
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        text: root.look.reply
                        font: root.look.replyFont
                        color: root.Environment.palette.primary

                        PlainText {
                            id: lineLimit
                            visible: false
                            width: parent.width
                            maximumLineCount: root.look.replyLines
                            text: parent.text
                            font: parent.font
                        }
                    }
                }
                Loader {
                    active: root.look.fileRefs.length > 0
                    visible: active
                    sourceComponent: FileStrip {
                        objectName: "bubbleFiles"
                        width: column.width
                        paths: root.look.fileRefs
                        onOpen: path => root.actions.quickLook(path)
                    }
                }
                Loader {
                    active: root.look.showsCopy || root.look.showsTerminal
                    visible: active
                    sourceComponent: footer
                }
            }
        }
    }

    Component {
        id: footer

        Row {
            objectName: "bubbleFooter"
            topPadding: 2
            spacing: 6

            CopyReplyButton {
                visible: root.look.showsCopy
                text: root.look.reply
            }
            Loader {
                active: root.look.showsTerminal
                visible: active
                sourceComponent: Item {
                    objectName: "openTerminal"
                    implicitWidth: terminalLabel.implicitWidth + 16
                    implicitHeight: terminalLabel.implicitHeight + 8
                    width: implicitWidth
                    height: implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: root.look.terminalText
                    Accessible.onPressAction: root.actions.openTerminal(root.look.adapter, root.look.session)

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        antialiasing: true
                        color: BubbleLooks.terminalFill
                    }
                    Row {
                        id: terminalLabel
                        anchors.centerIn: parent
                        spacing: 4

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.look.terminalSymbol
                            size: 11
                            color: root.Environment.palette.secondary
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.NoWrap
                            text: root.look.terminalText
                            font: root.look.footerFont
                            color: root.Environment.palette.secondary
                        }
                    }
                    TapHandler {
                        onTapped: root.actions.openTerminal(root.look.adapter, root.look.session)
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
