import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// What the user's AI may share with a shared project and how the other
// members' AIs may use it: three rows of choices, the daily limit under
// "Up to a limit", the keys shared and the latest files exchanged. Every
// choice goes to the host; the card shows it once the host hands it back.
Rectangle {
    id: root

    property SharingSettingsModel model: SharingSettingsModel {}
    readonly property var card: model.card

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * ProjectPageLooks.sectionPadding
    radius: ProjectPageLooks.cardFaceRadius
    color: ProjectPageLooks.sectionFill

    ColumnLayout {
        id: column
        x: ProjectPageLooks.sectionPadding
        y: ProjectPageLooks.sectionPadding
        width: root.width - 2 * ProjectPageLooks.sectionPadding
        spacing: ProjectPageLooks.sectionSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ProjectPageLooks.headerSpacing
            Symbol {
                name: "hand.raised"
                size: ProjectPageLooks.sectionSymbolSize
                color: root.Environment.palette.secondary
            }
            Text {
                textFormat: Text.PlainText
                text: root.card.title ?? ""
                font: ProjectPageLooks.blockHeadingFont
                color: root.Environment.palette.secondary
            }
            Item { Layout.fillWidth: true }
            Text {
                textFormat: Text.PlainText
                text: root.card.note ?? ""
                font: ProjectPageLooks.trailingFont
                color: root.Environment.palette.muted
            }
        }

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.card.rows ?? []

            RowLayout {
                id: choiceRow
                required property var modelData
                objectName: "choices:" + modelData.field
                Layout.fillWidth: true
                spacing: ProjectPageLooks.rowSpacing

                Text {
                    Layout.preferredWidth: ProjectPageLooks.rowTitleWidth
                    Layout.alignment: Qt.AlignTop
                    textFormat: Text.PlainText
                    text: choiceRow.modelData.title
                    font: ProjectPageLooks.noteFont
                    color: root.Environment.palette.primary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ProjectPageLooks.cardLineSpacing

                    Flow {
                        Layout.fillWidth: true
                        spacing: ProjectPageLooks.chipGap

                        Repeater {
                            model: choiceRow.modelData.chips

                            PageChip {
                                required property var modelData
                                objectName: "choice:" + choiceRow.modelData.field + ":" + modelData.value
                                label: modelData.label
                                marked: modelData.marked
                                Accessible.role: Accessible.RadioButton
                                onClicked: root.model.pick(choiceRow.modelData.field, modelData.value)
                            }
                        }
                    }
                    Text {
                        objectName: "choiceNote"
                        visible: choiceRow.modelData.note.length > 0
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: choiceRow.modelData.note
                        font: ProjectPageLooks.trailingFont
                        color: root.Environment.palette.muted
                    }
                }
            }
        }
        // qmllint enable unqualified

        RowLayout {
            objectName: "dailyLimit"
            visible: root.card.limit?.shown ?? false
            spacing: ProjectPageLooks.headerSpacing

            Item { implicitWidth: ProjectPageLooks.rowTitleWidth }
            SharingStepButton {
                objectName: "limitDown"
                symbol: "minus"
                accessibleName: root.card.limit?.lowerName ?? ""
                enabled: root.card.limit?.canLower ?? false
                onClicked: root.model.lower()
            }
            Text {
                objectName: "limitValue"
                Layout.minimumWidth: ProjectPageLooks.limitMinWidth
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.card.limit?.text ?? ""
                font: ProjectPageLooks.limitFont
                color: root.Environment.palette.primary
            }
            SharingStepButton {
                objectName: "limitUp"
                symbol: "plus"
                accessibleName: root.card.limit?.raiseName ?? ""
                enabled: root.card.limit?.canRaise ?? false
                onClicked: root.model.raise()
            }
        }

        RowLayout {
            objectName: "keysRow"
            Layout.fillWidth: true
            spacing: ProjectPageLooks.rowSpacing

            Text {
                Layout.preferredWidth: ProjectPageLooks.rowTitleWidth
                Layout.alignment: Qt.AlignTop
                textFormat: Text.PlainText
                text: root.card.keys?.title ?? ""
                font: ProjectPageLooks.noteFont
                color: root.Environment.palette.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ProjectPageLooks.listSpacing

                Text {
                    objectName: "noKeys"
                    visible: root.card.keys?.empty ?? false
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: root.card.keys?.emptyText ?? ""
                    font: ProjectPageLooks.smallNoteFont
                    color: root.Environment.palette.secondary
                }
                // qmllint disable unqualified
                Repeater {
                    model: root.card.keys?.lines ?? []

                    RowLayout {
                        id: keyLine
                        required property var modelData
                        required property int index
                        objectName: "key:" + index
                        Layout.fillWidth: true
                        spacing: ProjectPageLooks.headerSpacing

                        Symbol {
                            name: "key.horizontal.fill"
                            size: ProjectPageLooks.lineSymbolSize
                            color: ProjectPageLooks.keyColour
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: keyLine.modelData.what
                            font: ProjectPageLooks.lineNameFont
                            color: root.Environment.palette.primary
                            maximumLineCount: 1
                        }
                        Text {
                            objectName: "keyHolders"
                            textFormat: Text.PlainText
                            text: keyLine.modelData.holders
                            font: ProjectPageLooks.trailingFont
                            color: root.Environment.palette.muted
                            maximumLineCount: 1
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            textFormat: Text.PlainText
                            text: keyLine.modelData.vault
                            font: ProjectPageLooks.vaultFont
                            color: root.Environment.palette.muted
                            maximumLineCount: 1
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }

        RowLayout {
            objectName: "filesRow"
            visible: root.card.files?.shown ?? false
            Layout.fillWidth: true
            spacing: ProjectPageLooks.rowSpacing

            Text {
                Layout.preferredWidth: ProjectPageLooks.rowTitleWidth
                Layout.alignment: Qt.AlignTop
                textFormat: Text.PlainText
                text: root.card.files?.title ?? ""
                font: ProjectPageLooks.noteFont
                color: root.Environment.palette.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ProjectPageLooks.listSpacing

                // qmllint disable unqualified
                Repeater {
                    model: root.card.files?.lines ?? []

                    Item {
                        id: fileLine
                        required property var modelData
                        objectName: "exchanged:" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: fileRow.implicitHeight
                        ToolTip.delay: ProjectPageLooks.tooltipDelay
                        ToolTip.visible: hover.HoverMoves.pointed
                        ToolTip.text: modelData.tooltip

                        HoverHandler {
                            id: hover
                            enabled: !fileLine.Environment.isStaticRender
                        }
                        RowLayout {
                            id: fileRow
                            width: fileLine.width
                            spacing: ProjectPageLooks.headerSpacing

                            Symbol {
                                name: fileLine.modelData.incoming ? "arrow.down.circle.fill" : "arrow.up.circle.fill"
                                size: ProjectPageLooks.fileSymbolSize
                                color: fileLine.modelData.incoming ? ProjectPageLooks.incomingColour
                                                                   : root.Environment.palette.secondary
                            }
                            Text {
                                Layout.maximumWidth: implicitWidth
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: fileLine.modelData.name
                                font: ProjectPageLooks.lineNameFont
                                color: root.Environment.palette.primary
                                maximumLineCount: 1
                                elide: Text.ElideMiddle
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: fileLine.modelData.party
                                font: ProjectPageLooks.trailingFont
                                color: root.Environment.palette.muted
                                maximumLineCount: 1
                            }
                            Item { Layout.fillWidth: true }
                            Text {
                                objectName: "exchangedSize"
                                textFormat: Text.PlainText
                                text: fileLine.modelData.size
                                font: ProjectPageLooks.sizeFont
                                color: root.Environment.palette.muted
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
