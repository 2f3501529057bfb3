pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HelvaneUI

// The Results page of live results: the list with the unseen header, the
// clear buttons and removal by a row's trash or context menu; or the opened
// result with its summary as a document, its files as tiles to open or
// drag out, its evidence line, "Ask about this" and removal.
Item {
    id: root

    property LiveResultsPage model: LiveResultsPage {}

    readonly property var fonts: RoutePageLooks.fonts.results
    readonly property var texts: model.texts
    readonly property var placeholder: ShellPageLooks.noLiveResults
    readonly property var opened: model.opened
    readonly property string openedId: model.showsOpened ? opened.id : ""
    // The height the opened summary asks of the shell; 0 on the list.
    readonly property real canvasHeight: model.showsOpened ? model.heightFor(summary.implicitHeight) : 0

    objectName: "liveResultsView"
    implicitWidth: 560
    implicitHeight: model.showsOpened ? openedFace.implicitHeight : listFace.implicitHeight

    // Each time an opened result comes on screen, it counts as read.
    onOpenedIdChanged: {
        if (openedId.length > 0)
            model.markOpenedRead()
    }
    Component.onCompleted: {
        if (openedId.length > 0)
            model.markOpenedRead()
    }

    ColumnLayout {
        id: listFace
        objectName: "resultsList"
        visible: !root.model.showsOpened
        width: root.width
        height: root.height
        spacing: 4

        RowLayout {
            objectName: "unseenHeader"
            visible: root.model.unseenOnly
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                text: root.texts.unseenHeader
                font: root.fonts.unseenHeader
                color: root.Environment.palette.secondary
            }
            Item { Layout.fillWidth: true }
            StyledButton {
                objectName: "showAll"
                buttonStyle: ButtonKinds.Chip
                text: root.texts.showAll
                onClicked: root.model.showAll()
            }
        }
        ShellUnavailable {
            objectName: "resultsEmpty"
            visible: root.model.empty
            Layout.fillWidth: true
            symbol: root.placeholder.symbol
            title: root.placeholder.title
            detail: root.placeholder.detail
        }
        RowLayout {
            objectName: "clearRow"
            visible: !root.model.empty && root.model.canRemove
            Layout.fillWidth: true
            spacing: 6
            Item { Layout.fillWidth: true }
            StyledButton {
                objectName: "clearSeen"
                visible: root.model.showsClearSeen
                buttonStyle: ButtonKinds.Chip
                text: root.texts.clearSeen
                onClicked: root.model.clearSeen()
            }
            StyledButton {
                objectName: "clearAll"
                buttonStyle: ButtonKinds.Chip
                text: root.texts.clearAll
                ToolTip.delay: ShellPageLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.texts.clearAllTip
                onClicked: root.model.clearAll()
            }
        }
        AdaptiveScroll {
            objectName: "resultsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: rowsColumn.implicitHeight

            Column {
                id: rowsColumn
                width: parent ? parent.width : root.width

                Repeater {
                    model: root.model.rows
                    delegate: LiveResultRow {
                        width: rowsColumn.width
                        page: root.model
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: openedFace
        objectName: "resultOpened"
        visible: root.model.showsOpened
        width: root.width
        height: root.height
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            FocusableButton {
                id: backButton
                objectName: "resultBack"
                implicitWidth: 20
                implicitHeight: 24
                Accessible.role: Accessible.Button
                Accessible.name: root.texts.back
                onClicked: root.model.back()
                background: Item {}
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "chevron.left"
                        size: root.fonts.back.pixelSize
                        color: root.Environment.palette.secondary
                        opacity: backButton.pressed ? 0.6 : 1
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "openedTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.opened.title ?? ""
                    font: root.fonts.openTitle
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "openedLine"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.opened.line ?? ""
                    font: root.fonts.openLine
                    color: root.Environment.palette.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            StyledButton {
                objectName: "askAbout"
                buttonStyle: ButtonKinds.Chip
                text: root.texts.askAbout
                onClicked: root.model.askAboutOpened()
            }
            StyledButton {
                objectName: "openedTrash"
                visible: root.model.canRemove
                buttonStyle: ButtonKinds.Chip
                symbol: "trash"
                Accessible.name: root.texts.remove
                ToolTip.delay: ShellPageLooks.tooltipDelay
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.texts.remove
                onClicked: root.model.removeOpened()
            }
        }
        AdaptiveScroll {
            objectName: "summaryScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: summary.implicitHeight

            ReplyDocView {
                id: summary
                objectName: "openedSummary"
                width: parent ? parent.width : root.width
                segments: ReplyDocLooks.parse(root.opened.summary ?? "")
                fontSize: 13
            }
        }
        Grid {
            id: files
            objectName: "openedFiles"
            readonly property int cells: RoutePageLooks.fileColumns(width)
            visible: (root.opened.files ?? []).length > 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            columns: cells
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: root.opened.files ?? []
                delegate: ResultFileTile {
                    width: RoutePageLooks.fileCellWidth(files.width)
                    page: root.model
                }
            }
        }
        Text {
            objectName: "openedEvidence"
            visible: (root.opened.evidence ?? "").length > 0
            textFormat: Text.PlainText
            text: root.opened.evidence ?? ""
            font: root.fonts.evidence
            color: root.Environment.palette.muted
        }
    }
}
