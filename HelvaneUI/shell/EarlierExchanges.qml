import QtQuick
import QtQuick.Controls
import HelvaneUI

// Up to two earlier questions of the home's thread above the one being
// answered, each one quiet row: a dot, the question and, while closed, the
// first line of its answer. A tap opens a row in place to show the start
// of the answer, with a link to read it all in Chat; a tap again closes
// it. Nothing is drawn when there is none.
Item {
    id: root

    property NotchShellModel shell
    readonly property alias model: earlier

    visible: earlier.count > 0 || fade.running
    opacity: earlier.count > 0 ? 1 : 0
    implicitHeight: earlier.count > 0 ? rows.implicitHeight : 0
    Behavior on opacity {
        enabled: !root.Environment.isStaticRender
        NumberAnimation {
            id: fade
            duration: HomeAnswerLooks.fadeMotion.duration
            easing: HomeAnswerLooks.fadeMotion.easing
        }
    }

    EarlierExchangesModel {
        id: earlier
        shell: root.shell
    }

    Column {
        id: rows
        width: root.width
        spacing: HomeAnswerLooks.earlierSpacing

        Repeater {
            model: earlier.count
            // The linter does not see this file's ids inside the delegate;
            // they resolve at run time.
            // qmllint disable unqualified
            delegate: FocusableButton {
                id: row
                required property int index
                readonly property var look: earlier.rows[index] ?? ({})

                objectName: "earlierRow" + index
                width: rows.width
                height: face.implicitHeight
                opacity: look.opacity ?? 1
                Accessible.role: Accessible.Button
                Accessible.name: look.question ?? ""
                Accessible.description: look.help ?? ""
                ToolTip.delay: ShellPageLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: look.help ?? ""
                onClicked: earlier.toggle(look.id)
                Behavior on height {
                    enabled: !root.Environment.isStaticRender
                    NumberAnimation {
                        duration: HomeAnswerLooks.canvasMotion.duration
                        easing: HomeAnswerLooks.canvasMotion.easing
                    }
                }
                clip: true
                background: Item {}
                contentItem: Item {}

                Column {
                    id: face
                    width: row.width
                    spacing: HomeAnswerLooks.earlierFaceSpacing

                    Item {
                        width: face.width
                        height: questionText.implicitHeight
                        Rectangle {
                            id: dot
                            anchors.verticalCenter: parent.verticalCenter
                            width: HomeAnswerLooks.earlierDot
                            height: HomeAnswerLooks.earlierDot
                            radius: HomeAnswerLooks.earlierDot / 2
                            color: root.Environment.palette.muted
                        }
                        Text {
                            id: questionText
                            objectName: "earlierQuestion"
                            x: dot.width + HomeAnswerLooks.earlierLineSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            // The question keeps its room before the answer's line gives way.
                            width: Math.min(implicitWidth, parent.width - x)
                            textFormat: Text.PlainText
                            text: row.look.question ?? ""
                            font: HomeAnswerLooks.earlierQuestionFont
                            color: root.Environment.palette.secondary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "earlierAnswerLine"
                            visible: text.length > 0
                            x: questionText.x + questionText.width + HomeAnswerLooks.earlierLineSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, parent.width - x)
                            textFormat: Text.PlainText
                            text: row.look.answerLine ?? ""
                            font: HomeAnswerLooks.earlierAnswerFont
                            color: root.Environment.palette.muted
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }

                    ReplyDocView {
                        objectName: "earlierAnswer"
                        visible: (row.look.open ?? false) && (row.look.hasReply ?? false)
                        x: HomeAnswerLooks.earlierIndent
                        width: Math.max(0, face.width - HomeAnswerLooks.earlierIndent)
                        segments: row.look.answer
                        lineLimit: HomeAnswerLooks.earlierLineLimit
                        fontSize: HomeAnswerLooks.replyFontSize
                    }
                    ShellTextButton {
                        objectName: "earlierReadAll"
                        visible: (row.look.open ?? false) && (row.look.readsAll ?? false)
                        x: HomeAnswerLooks.earlierIndent
                        title: row.look.readAllLabel ?? ""
                        titleFont: HomeAnswerLooks.readAllFont
                        color: root.Environment.palette.secondary
                        onClicked: earlier.readAll()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
