import QtQuick
import HelvaneUI

// The conversation kept in sight on another page: a row saying the AI is
// thinking (or what it does now) while a turn is in flight, then the first
// two lines of its answer for a while; a press anywhere on it opens the
// Chat page. A chip above it shows the files the answer names. Takes no
// room when there is nothing to show.
Column {
    id: root

    property ExpandedShellModel model: null
    readonly property var look: model ? model.turnStrip : ({})
    readonly property bool shown: look.visible ?? false

    objectName: "turnStrip"
    visible: shown

    Item {
        width: root.width
        height: chip.height + 7
        visible: root.look.fileChip ?? false

        StyledButton {
            id: chip
            objectName: "turnStripFiles"
            y: 7
            width: parent.width
            buttonStyle: ButtonKinds.Chip
            text: root.look.fileChipText ?? ""
            symbol: root.look.fileChipSymbol ?? ""
            Accessible.name: text
            onClicked: root.model.showAnswerFiles()
        }
    }

    Item {
        width: root.width
        height: strip.height + 8
        opacity: root.shown ? 1 : 0
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation { duration: ExpandedLooks.stripFadeMs; easing.type: Easing.OutQuad }
        }

        FocusableButton {
            id: strip
            ringRadius: 11
            objectName: "turnStripRow"
            y: 8
            width: parent.width
            implicitHeight: row.height + 16
            Accessible.role: Accessible.Button
            Accessible.name: root.look.thinking ? (root.look.thinkingText ?? "") : (root.look.answer ?? "")
            onClicked: root.model.openChat()

            background: Rectangle {
                radius: 11
                color: ExpandedLooks.stripFill
            }

            Row {
                id: row
                x: 11
                y: 8
                width: strip.width - 22
                spacing: 9

                Row {
                    id: lead
                    spacing: 9
                    visible: root.look.thinking ?? false
                    Spinner {
                        objectName: "turnStripSpinner"
                        y: 1
                    }
                    Text {
                            id: thinkingLine
                            objectName: "turnStripThinking"
                            textFormat: Text.PlainText
                            text: root.look.thinkingText ?? ""
                            font: ExpandedLooks.fonts.stripText
                            color: root.Environment.palette.secondary
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            width: Math.min(implicitWidth, row.width - 40)
                            Behavior on text {
                                enabled: !root.Environment.isStaticRender
                                SequentialAnimation {
                                    NumberAnimation {
                                        target: thinkingLine
                                        property: "opacity"
                                        to: 0
                                        duration: ExpandedLooks.stripFadeMs / 2
                                    }
                                    PropertyAction {}
                                    NumberAnimation {
                                        target: thinkingLine
                                        property: "opacity"
                                        to: 1
                                        duration: ExpandedLooks.stripFadeMs / 2
                                    }
                                }
                            }
                        }
                }
                Row {
                    spacing: 9
                    visible: !(root.look.thinking ?? false)
                    BrandLogo {
                        objectName: "turnStripMark"
                        y: 1
                        size: 15
                        markId: IdentityLooks.assistantMark(15, "idle", root.look.provider ?? "",
                                                            root.Environment.masterProvider).provider
                    }
                    Column {
                        spacing: 2
                        width: row.width - 15 - 9 - 9 - expand.width
                        Text {
                            objectName: "turnStripStatus"
                            width: parent.width
                            visible: text.length > 0
                            textFormat: Text.PlainText
                            text: root.look.status ?? ""
                            font: ExpandedLooks.fonts.stripStatus
                            color: root.Environment.palette.muted
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "turnStripAnswer"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: root.look.answer ?? ""
                            font: ExpandedLooks.fonts.stripAnswer
                            color: root.Environment.palette.primary
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
            Symbol {
                id: expand
                objectName: "turnStripExpand"
                x: strip.width - 11 - width
                y: 8 + 2
                name: root.look.expandSymbol ?? "arrow.up.left.and.arrow.down.right"
                size: ExpandedLooks.fonts.stripExpand.pixelSize
                color: root.Environment.palette.muted
            }
        }
    }
}
