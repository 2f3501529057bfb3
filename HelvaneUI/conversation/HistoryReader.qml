import QtQuick
import QtQuick.Controls
import HelvaneUI

// The reader pane of the history page: nothing while the list loads, the
// invitation to pick a conversation, or the open item's header above its
// transcript. The transcript is a list of blocks built as they scroll into
// view, so a long one shows its first screen at once.
Item {
    id: root

    property HistoryPageModel model: HistoryPageModel {}

    Column {
        objectName: "historyInvitation"
        visible: root.model.readerState === HistoryPageModel.Invitation
        anchors.centerIn: parent
        spacing: HistoryLooks.listSpacing
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "clock.arrow.circlepath"
            size: HistoryLooks.emptySymbolSize
            color: root.Environment.palette.muted
        }
        Text {
            textFormat: Text.PlainText
            text: HistoryLooks.invitation
            font: HistoryLooks.invitationFont
            color: root.Environment.palette.secondary
        }
    }

    Item {
        id: pane
        objectName: "historyItemPane"
        visible: root.model.readerState === HistoryPageModel.Item
        x: HistoryLooks.readerLeading
        width: Math.max(0, root.width - x)
        height: root.height

        Column {
            id: header
            width: pane.width
            spacing: HistoryLooks.headerSpacing
            PlainTextLines {
                objectName: "historyReaderTitle"
                width: parent.width
                lineLimit: 2
                text: root.model.selectedTitle
                font: HistoryLooks.readerTitleFont
            }
            Row {
                width: parent.width
                spacing: provider.visible ? HistoryLooks.metaSpacing : 0
                Text {
                    id: provider
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: root.model.selectedProvider
                    font: HistoryLooks.providerFont
                    color: root.Environment.palette.secondary
                }
                Text {
                    width: Math.max(0, parent.width - x)
                    textFormat: Text.PlainText
                    text: root.model.selectedDetail
                    font: HistoryLooks.readerDetailFont
                    color: root.Environment.palette.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        // The linter does not see this file's ids inside the inline
        // components and delegates below; they resolve at run time.
        // qmllint disable unqualified
        Loader {
            y: header.height + HistoryLooks.readerSpacing
            active: root.model.opening
            visible: active
            sourceComponent: Row {
                spacing: HistoryLooks.listSpacing
                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "historyOpening"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: HistoryLooks.opening
                    font: HistoryLooks.openingFont
                    color: root.Environment.palette.secondary
                }
            }
        }

        ListView {
            id: blocks
            objectName: "historyBlocks"
            visible: !root.model.opening
            y: header.height + HistoryLooks.readerSpacing
            width: pane.width
            height: Math.max(0, pane.height - y)
            clip: true
            spacing: HistoryLooks.blockSpacing
            boundsBehavior: Flickable.StopAtBounds
            interactive: !root.Environment.isStaticRender
            reuseItems: false
            model: root.model.reader
            ScrollBar.vertical: AppScrollBar {
                policy: ScrollBar.AsNeeded
            }

            header: Item {
                width: blocks.width
                height: notice.visible ? notice.height + HistoryLooks.blockSpacing : 0
                Row {
                    id: notice
                    objectName: "historyPartialNotice"
                    visible: root.model.reader.partial
                    width: parent.width - HistoryLooks.columnTrailing
                    spacing: HistoryLooks.metaSpacing
                    Symbol {
                        id: info
                        y: 2
                        name: "info.circle"
                        size: HistoryLooks.noticeSymbolSize
                        color: root.Environment.palette.muted
                    }
                    PlainTextLines {
                        width: Math.max(0, parent.width - info.width - HistoryLooks.metaSpacing)
                        text: HistoryLooks.partialNotice
                        font: HistoryLooks.noticeFont
                        color: root.Environment.palette.muted
                    }
                }
            }
            footer: Item {
                width: blocks.width
                height: HistoryLooks.columnBottom
            }

            delegate: HistoryBlock {
                required property var model
                required property int index
                width: Math.max(0, blocks.width - HistoryLooks.columnTrailing)
                kind: model.kind
                text: model.text
                steps: model.steps
                folds: model.folds
                summary: model.summary
                open: model.open
                isLong: model.isLong
                toggleText: model.toggleText
                chevron: model.chevron
                onToggle: root.model.reader.toggle(index)
            }
        }
        // qmllint enable unqualified
    }
}
