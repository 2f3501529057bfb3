import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A mail the AI wrote, on a dark card: the status band, the addresses and
// the subject, the body written out, the attachments and the actions. Send,
// Edit and Reply hand a text to the host; "Open in mail app" gives the mail
// to the desktop's mail program, and says so under the actions when none
// took it; Copy puts it on the clipboard as plain text.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readonly property var mail: MailBlockLooks.mail(block)
    readonly property var buttons: MailBlockLooks.buttons(block, handoff.asked, handoff.copied)
    readonly property bool openFailed: handoff.openFailed

    implicitHeight: card.height

    MailHandoff { id: handoff }

    SoftShadow {
        anchors.fill: card
        color: MailBlockLooks.shadow
        blur: MailBlockLooks.shadowRadius
        offsetY: MailBlockLooks.shadowOffset
        radius: MailBlockLooks.radius
    }

    Item {
        id: card
        objectName: "mailCard"
        width: root.width
        height: column.height

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: MailBlockLooks.fill
                PathSvg { path: ShapePaths.roundedRect(card.width, card.height, MailBlockLooks.radius) }
            }
        }

        Column {
            id: column
            width: card.width

            Item {
                id: header
                width: column.width
                height: headerRow.height + 2 * MailBlockLooks.headerPaddingV

                SmoothShape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: root.mail.statusTint ?? "transparent"
                        PathSvg { path: CardBands.band(header.width, header.height, MailBlockLooks.radius, true) }
                    }
                }
                Row {
                    id: headerRow
                    x: MailBlockLooks.edge
                    y: MailBlockLooks.headerPaddingV
                    spacing: MailBlockLooks.headerSpacing
                    Symbol {
                        objectName: "mailStatusSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.mail.statusSymbol ?? ""
                        size: MailBlockLooks.statusSymbolSize
                        color: root.mail.statusColor ?? "transparent"
                    }
                    Text {
                        objectName: "mailStatus"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.mail.statusLabel ?? ""
                        font: MailBlockLooks.statusFont
                        color: root.mail.statusColor ?? "transparent"
                    }
                }
                Text {
                    objectName: "mailTime"
                    visible: root.mail.hasTime ?? false
                    anchors.right: parent.right
                    anchors.rightMargin: MailBlockLooks.edge
                    anchors.verticalCenter: headerRow.verticalCenter
                    width: Math.min(implicitWidth, header.width / 2)
                    textFormat: Text.PlainText
                    text: root.mail.time ?? ""
                    font: MailBlockLooks.timeFont
                    color: MailBlockLooks.mutedText
                    elide: Text.ElideRight
                }
            }

            Item {
                width: column.width
                height: section.height + MailBlockLooks.sectionTop + MailBlockLooks.sectionBottom

                Column {
                    id: section
                    x: MailBlockLooks.edge
                    y: MailBlockLooks.sectionTop
                    width: column.width - 2 * MailBlockLooks.edge
                    spacing: MailBlockLooks.sectionSpacing

                    Repeater {
                        model: root.mail.rows ?? []

                        // qmllint disable unqualified
                        Row {
                            id: addressRow
                            required property var modelData
                            objectName: "mailRow" + modelData.label
                            spacing: MailBlockLooks.rowSpacing
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: MailBlockLooks.labelWidth
                                textFormat: Text.PlainText
                                text: addressRow.modelData.label
                                font: MailBlockLooks.labelFont
                                color: MailBlockLooks.mutedText
                            }
                            FlowChips {
                                anchors.verticalCenter: parent.verticalCenter
                                values: addressRow.modelData.addresses
                                nameColor: MailBlockLooks.primaryText
                                moreColor: MailBlockLooks.mutedText
                            }
                        }
                        // qmllint enable unqualified
                    }

                    Item {
                        width: section.width
                        height: subject.height + MailBlockLooks.subjectTop
                        TextEdit {
                            id: subject
                            objectName: "mailSubject"
                            y: MailBlockLooks.subjectTop
                            width: parent.width
                            readOnly: true
                            selectByMouse: !root.Environment.isStaticRender
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            text: root.mail.subject ?? ""
                            font: MailBlockLooks.subjectFont
                            color: MailBlockLooks.primaryText
                            selectionColor: MailBlockLooks.divider
                        }
                    }
                }
            }

            Item {
                width: column.width
                height: MailBlockLooks.dividerHeight
                Rectangle {
                    x: MailBlockLooks.edge
                    width: parent.width - 2 * MailBlockLooks.edge
                    height: parent.height
                    color: MailBlockLooks.divider
                }
            }

            Item {
                width: column.width
                height: body.height + 2 * MailBlockLooks.bodyPaddingV
                RevealText {
                    id: body
                    objectName: "mailBody"
                    x: MailBlockLooks.edge
                    y: MailBlockLooks.bodyPaddingV
                    width: parent.width - 2 * MailBlockLooks.edge
                    height: implicitHeight
                    text: root.mail.body ?? ""
                    size: MailBlockLooks.bodySize
                    color: MailBlockLooks.bodyText
                }
            }

            Item {
                objectName: "mailAttachments"
                visible: (root.mail.attachments ?? []).length > 0
                width: column.width
                height: visible ? attachmentRow.height + MailBlockLooks.attachmentBottom : 0
                clip: true

                Row {
                    id: attachmentRow
                    x: MailBlockLooks.edge
                    spacing: MailBlockLooks.attachmentSpacing

                    Repeater {
                        model: root.mail.attachments ?? []

                        // qmllint disable unqualified
                        Rectangle {
                            id: attachment
                            required property string modelData
                            objectName: "mailAttachment"
                            width: attachmentLabel.width + 2 * MailBlockLooks.attachmentPaddingH
                            height: attachmentLabel.height + 2 * MailBlockLooks.attachmentPaddingV
                            radius: MailBlockLooks.attachmentRadius
                            color: MailBlockLooks.attachmentFill

                            Row {
                                id: attachmentLabel
                                x: MailBlockLooks.attachmentPaddingH
                                y: MailBlockLooks.attachmentPaddingV
                                spacing: MailBlockLooks.attachmentLabelSpacing
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "paperclip"
                                    size: MailBlockLooks.attachmentSymbolSize
                                    color: MailBlockLooks.secondaryText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: attachment.modelData
                                    font: MailBlockLooks.attachmentFont
                                    color: MailBlockLooks.secondaryText
                                    maximumLineCount: 1
                                }
                            }
                        }
                        // qmllint enable unqualified
                    }
                }
            }

            Item {
                id: actions
                width: column.width
                height: actionStack.height + 2 * MailBlockLooks.actionsPaddingV

                SmoothShape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: MailBlockLooks.actionsFill
                        PathSvg { path: CardBands.band(actions.width, actions.height, MailBlockLooks.radius, false) }
                    }
                }
                Column {
                    id: actionStack
                    x: MailBlockLooks.actionsPaddingH
                    y: MailBlockLooks.actionsPaddingV
                    width: parent.width - 2 * MailBlockLooks.actionsPaddingH
                    spacing: MailBlockLooks.actionsPaddingV

                    Row {
                        spacing: MailBlockLooks.actionsSpacing

                        Repeater {
                            // The buttons stay while their titles change.
                            model: root.buttons.length

                            // qmllint disable unqualified
                            PressScale {
                                id: button
                                ringRadius: height / 2
                                required property int index
                                readonly property var modelData: root.buttons[index]
                                objectName: "mailButton_" + modelData.action
                                leftPadding: MailBlockLooks.buttonPaddingH
                                rightPadding: MailBlockLooks.buttonPaddingH
                                topPadding: MailBlockLooks.buttonPaddingV
                                bottomPadding: MailBlockLooks.buttonPaddingV

                                background: Rectangle {
                                    radius: height / 2
                                    color: button.modelData.fill
                                }
                                contentItem: Row {
                                    spacing: MailBlockLooks.buttonSpacing
                                    Symbol {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: button.modelData.symbol
                                        size: MailBlockLooks.buttonSymbolSize
                                        color: button.modelData.content
                                    }
                                    Text {
                                        objectName: "mailButtonTitle"
                                        anchors.verticalCenter: parent.verticalCenter
                                        textFormat: Text.PlainText
                                        text: button.modelData.title
                                        font: MailBlockLooks.buttonFont
                                        color: button.modelData.content
                                    }
                                }
                                // The copied mark comes in with a short fade.
                                NumberAnimation {
                                    id: fade
                                    target: button.contentItem
                                    property: "opacity"
                                    from: 0
                                    to: 1
                                    duration: MailBlockLooks.copyChange.duration
                                    easing: MailBlockLooks.copyChange.easing
                                }
                                property string title: modelData.title
                                onTitleChanged: {
                                    if (modelData.fades && !Environment.isStaticRender)
                                        fade.restart()
                                }
                                onClicked: handoff.press(modelData.action, root.block, root.context)
                            }
                            // qmllint enable unqualified
                        }
                    }

                    Text {
                        objectName: "mailOpenFailed"
                        visible: root.openFailed
                        width: actionStack.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: MailBlockLooks.openFailedText()
                        font: MailBlockLooks.failureFont
                        color: MailBlockLooks.failureText
                    }
                }
            }
        }

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: MailBlockLooks.border
                fillRule: ShapePath.OddEvenFill
                PathSvg {
                    path: ShapePaths.innerBorder(card.width, card.height, MailBlockLooks.radius,
                                                 MailBlockLooks.borderWidth)
                }
            }
        }
    }
}
